#include <QApplication>

#include "form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    quorvel::table::Form1 table;
    // The start screen will set the cover id; until it exists, the default back.
    table.model().Label1.setCaption("101");
    table.showMaximized();
    return QApplication::exec();
}
