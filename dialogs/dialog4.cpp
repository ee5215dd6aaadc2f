// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog4.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "table/form1.h"
#include "ui/designbutton.h"

#include "drivelist.h"
#include "filelist.h"
#include "folderlist.h"

namespace quorvel::dialogs {
namespace {

// Forces white rows with black text on a list whatever palette the style gives; the drive, folder
// and file lists all share it.
void whiteList(QWidget* list) {
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    list->setPalette(colours);
}

}  // namespace

Dialog4::Dialog4(table::Form1& table, QWidget* parent)
    : SettingsDialog(table, parent, Border::Dialog, "Dialog4", tr("Background picture"), 6450,
                     3975) {
    moveToTwips(2760, 3750);

    // The lists start at the process's current drive and folder, every time.
    const QString current = QDir::currentPath();
    // No setPath for the drive list: its own constructor already selects the drive that holds the
    // process's current folder, matching Dir1 and File1 below.
    Drive1_ = new DriveList(this);
    Drive1_->setObjectName(QStringLiteral("Drive1"));
    Drive1_->setAccessibleName(tr("Drive"));
    Drive1_->setGeometry(twipsRect(240, 120, 3255, 315));
    whiteList(Drive1_);

    Dir1_ = new FolderList(this);
    Dir1_->setObjectName(QStringLiteral("Dir1"));
    Dir1_->setAccessibleName(tr("Folders"));
    Dir1_->setGeometry(twipsRect(240, 600, 3255, 1440));
    whiteList(Dir1_);
    // Set directly rather than through Dir1_Change, so the opening shows no message; a folder that
    // cannot be read leaves this list empty.
    Dir1_->setPath(current);

    Text1_ = new QLineEdit(QStringLiteral("*.jpg"), this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    Text1_->setAccessibleName(tr("File name"));
    Text1_->setGeometry(twipsRect(3720, 120, 2535, 285));
    // Read-only and closed to drops: File1_MouseDown is the only code here that writes it, putting
    // the pressed name there.
    Text1_->setReadOnly(true);
    Text1_->setAcceptDrops(false);
    QPalette green = Text1_->palette();
    green.setColor(QPalette::Base, Qt::white);
    green.setColor(QPalette::Text, qtColour(0x008000));
    Text1_->setPalette(green);

    File1_ = new FileList(this);
    File1_->setObjectName(QStringLiteral("File1"));
    File1_->setAccessibleName(tr("Pictures"));
    File1_->setGeometry(twipsRect(3720, 600, 2535, 3210));
    whiteList(File1_);
    File1_->setPath(current);

    Picture2_ = new QFrame(this);
    Picture2_->setObjectName(QStringLiteral("Picture2"));
    //: The preview box, as a screen reader names it.
    Picture2_->setAccessibleName(tr("Preview"));
    Picture2_->setGeometry(twipsRect(240, 2280, 1575, 1215));
    Picture2_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2_->setLineWidth(2);

    Check1_ = new QCheckBox(tr("Preview"), this);
    Check1_->setObjectName(QStringLiteral("Check1"));
    Check1_->setGeometry(twipsRect(240, 3600, 1695, 255));
    Check1_->setEnabled(false);

    Command3_ = designButton(this, "Command3", tr("Assign"), twipsRect(2280, 2280, 1215, 375));
    Command3_->setToolTip(tr("Assign picture to background"));
    Command2_ = designButton(this, "Command2", tr("Reset"), twipsRect(2280, 2760, 1215, 375));
    Command2_->setToolTip(tr("Remove picture from background"));
    Command1_ = designButton(this, "Command1", tr("Back >>"), twipsRect(2280, 3480, 1215, 375));
    Command1_->setToolTip(tr("Back to Quorvel"));

    // The drag marker: File1_MouseDown moves it over the pressed row and makes it the QDrag's
    // parent, and eventFilter passes it on as the drag's source; it is never shown.
    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    Label1_->setGeometry(twipsRect(360, 4680, 1575, 375));

    // The window and the two upper lists hear the marker's drag pass over them.
    setAcceptDrops(true);
    Drive1_->setAcceptDrops(true);
    // A list's drag events arrive at its viewport, not at the list itself, so the filter goes
    // there, and eventFilter tells Dir1 apart by its viewport too.
    Dir1_->viewport()->setAcceptDrops(true);
    for (QObject* target : {static_cast<QObject*>(this), static_cast<QObject*>(Drive1_),
                            static_cast<QObject*>(Dir1_->viewport())}) {
        target->installEventFilter(this);
    }

    connect(Drive1_, &DriveList::Change, this, &Dialog4::Drive1_Change);
    connect(Dir1_, &FolderList::Change, this, &Dialog4::Dir1_Change);
    // The folder list keeps its old folder when a double-clicked one cannot be read, so only the
    // message is needed.
    connect(Dir1_, &FolderList::unreadable, this,
            [this](const QString&) { showMessage(this, cannotReadFolder()); });
    connect(File1_, &FileList::MouseDown, this, &Dialog4::File1_MouseDown);
    connect(Command3_, &QPushButton::clicked, this, &Dialog4::Command3_Click);
    connect(Command2_, &QPushButton::clicked, this, &Dialog4::Command2_Click);
    connect(Command1_, &QPushButton::clicked, this, &Dialog4::Command1_Click);

    Form_Load();
}

void Dialog4::Form_Load() {
    Label1_->hide();
    // setPattern relists path_, which the constructor set from the current folder: the names drop
    // from every name with a dot (the default "*.*") to those ending in .jpg in any case.
    File1_->setPattern(QStringLiteral("*.JPG"));
    describeThePicture();
}

void Dialog4::describeThePicture() {
    // What a screen reader says of the dialog as it opens, and after Assign or Reset:
    // the picture the table has now.
    const std::string& picture = table().settings().backgroundPicture;
    // Only the name is said: a stored "/media/usb/sea.jpg" is read out as "sea.jpg".
    setAccessibleDescription(picture.empty()
                                 ? tr("The table has no background picture.")
                                 : tr("The table's background picture: %1")
                                       .arg(QFileInfo(QString::fromStdString(picture)).fileName()));
}

QString Dialog4::chosenFile() const {
    QString path = File1_->Path();
    // File1 cleans its path, so only the root ends in a slash: "/" with "a.jpg" gives "/a.jpg",
    // and "/home" gives "/home/a.jpg".
    if (!path.endsWith(QLatin1Char('/'))) {
        path += QLatin1Char('/');
    }
    return path + File1_->FileName();
}

void Dialog4::Drive1_Change() {
    // A drive's current folder: the process's own where it lies on that drive,
    // else the drive's top folder.
    const QString drive = Drive1_->Drive();
    const QString current = QDir::currentPath();
    // With the current folder "/home/x" and no deeper mount holding it, choosing "/" shows
    // "/home/x", while choosing "/media/usb" shows "/media/usb" itself.
    const QString folder = DriveList::driveOf(current) == drive ? current : drive;
    if (!Dir1_->setPath(folder)) {
        showMessage(this, cannotReadDrive());
        // The folder list kept its old folder, so the drive list goes back to that folder's drive;
        // this also resets its shown drive, so picking the failed drive again retries.
        Drive1_->showDriveOf(Dir1_->Path());
        return;
    }
    // setPath emits no Change, as only a double click does, so the file list is brought along by
    // hand.
    Dir1_Change();
}

void Dialog4::Dir1_Change() {
    if (!File1_->setPath(Dir1_->Path())) {
        showMessage(this, cannotReadFolder());
    }
    // A folder below another mount point lies on another drive.
    Drive1_->showDriveOf(Dir1_->Path());
}

void Dialog4::Command3_Click() {
    // With no name selected the path is the bare folder, which no loader reads.
    if (File1_->FileName().isEmpty()) {
        showMessage(this, cannotLoad());
        return;
    }
    try {
        table().setBackgroundPicture(chosenFile().toStdString());
    } catch (const std::exception&) {
        // The table keeps the picture it had.
        showMessage(this, cannotLoad());
    }
    // Run on success and failure alike, so the description is read again from the table either
    // way.
    describeThePicture();
}

void Dialog4::Command2_Click() {
    table().setBackgroundPicture(std::string());
    describeThePicture();
}

void Dialog4::Command1_Click() {
    closingSteps();
    unload();
}

void Dialog4::closingSteps() {
    // The dialog keeps no state of its own, so re-enabling the table is its only closing step.
    enableTable();
}

}  // namespace quorvel::dialogs
