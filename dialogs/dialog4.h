// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include "settingsdialog.h"

class QCheckBox;
class QDrag;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::dialogs {

class DriveList;
class FileList;
class FolderList;

// The background picture dialog: a JPG chosen from any drive and folder is laid,
// stretched, over the whole table, or the picture is taken away again. A press on
// a file name also starts the drag of a row-sized marker that can be dropped
// nowhere. It keeps nothing: each opening starts at the process's current folder.
class Dialog4 : public SettingsDialog {
    Q_OBJECT

public:
    //: The picture dialog's messages. The machine's own words are German, and English
    //: keeps them; every other language says them in its own words.
    static QString cannotLoad() { return tr("Die Bilddatei kann nicht geladen werden."); }
    static QString cannotReadDrive() { return tr("Das Laufwerk kann nicht gelesen werden."); }
    static QString cannotReadFolder() { return tr("Der Ordner kann nicht gelesen werden."); }
    // The marker's drag carries this type only, so nothing anywhere accepts it.
    static inline const QString kMarkerType = QStringLiteral("application/x-quorvel-marker");

    // Creates the controls and runs Form_Load; the window is not shown yet.
    explicit Dialog4(table::Form1& table, QWidget* parent = nullptr);

    DriveList* Drive1() const { return Drive1_; }
    FolderList* Dir1() const { return Dir1_; }
    FileList* File1() const { return File1_; }
    QLineEdit* Text1() const { return Text1_; }
    QFrame* Picture2() const { return Picture2_; }
    QCheckBox* Check1() const { return Check1_; }
    QPushButton* Command1() const { return Command1_; }
    QPushButton* Command2() const { return Command2_; }
    QPushButton* Command3() const { return Command3_; }
    QLabel* Label1() const { return Label1_; }

    // File1.Path, one separator, File1.FileName.
    QString chosenFile() const;

public slots:
    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Command3_Click();
    void Command2_Click();
    void Command1_Click();
    void File1_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint place);
    // Drag states: 0 entering, 1 leaving.
    void Form_DragOver(QWidget* source, int state);
    void Dir1_DragOver(QWidget* source, int state);
    void Drive1_DragOver(QWidget* source, int state);

protected:
    void closingSteps() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs the marker's drag until the button is released.
    virtual void runDrag(QDrag& drag);

private:
    // Tells a screen reader which picture the table has.
    void describeThePicture();
    void setNoDropPointer(QWidget* source, int state);

    DriveList* Drive1_;
    FolderList* Dir1_;
    QLineEdit* Text1_;
    FileList* File1_;
    QFrame* Picture2_;
    QCheckBox* Check1_;
    QPushButton* Command3_;
    QPushButton* Command2_;
    QPushButton* Command1_;
    QLabel* Label1_;
};

}  // namespace quorvel::dialogs
