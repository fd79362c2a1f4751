// The bench's yardstick on Linux: a plain window of the board's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(752, 531);
    window.show();
    return QApplication::exec();
}
