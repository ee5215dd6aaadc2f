#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "table/form1.h"

namespace quorvel::testing {

// The table as the start screen leaves it: shown, enabled, cover 101, unpaced.
struct Table {
    Table() {
        form.setCover("101");
        form.setMotionPacing(false);
        form.show();
    }
    table::Form1 form;
};

// Opens a dialog as the table's menu does: loaded, shown, the table disabled.
template <typename Dialog>
QPointer<Dialog> openDialog(Table& table) {
    QPointer<Dialog> dialog = new Dialog(table.form);
    dialog->show();
    table.form.setEnabled(false);
    return dialog;
}

// Unloaded windows are deleted once the event loop comes round.
inline void processDeletes() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Answers every message box the code under test waits for, as the player would,
// and keeps what each one showed.
class MessageBoxes {
public:
    struct Seen {
        QString text;
        QString title;
        QMessageBox::StandardButtons buttons;
    };

    MessageBoxes() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }

    const QList<Seen>& seen() const { return seen_; }
    QStringList texts() const {
        QStringList all;
        for (const Seen& each : seen_) {
            all << each.text;
        }
        return all;
    }

private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        seen_.append({box->text(), box->windowTitle(), box->standardButtons()});
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
    QList<Seen> seen_;
};

}  // namespace quorvel::testing
