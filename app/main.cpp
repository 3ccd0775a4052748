#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Sorvane - Test Program for Serial Port");
    window.setFixedSize(680, 660);
    window.show();
    return app.exec();
}
