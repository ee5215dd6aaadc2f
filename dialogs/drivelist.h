#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

namespace quorvel::dialogs {

// The drive list. On this platform the drives are the mounted file systems, each
// named by the folder it is mounted on; the current one holds the current folder.
class DriveList : public QComboBox {
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    // The mount folder of the chosen file system; empty when none is chosen.
    QString Drive() const;
    // Chooses the file system that holds the folder, without a Change.
    void showDriveOf(const QString& folder);
    QStringList drives() const;

    // The mount folder of the file system that holds the folder.
    static QString driveOf(const QString& folder);

signals:
    // The player chose another drive.
    void Change();

private:
    void listMountedVolumes();
    int indexOfDrive(const QString& root) const;
    void addDrive(const QString& root, const QString& label);
};

}  // namespace quorvel::dialogs
