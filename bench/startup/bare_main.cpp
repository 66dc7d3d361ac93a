// The floor of the start-up benchmark: a bare Qt Quick ApplicationWindow with a
// StackView and one page, started the way the app starts (Basic style, offscreen).
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    QQmlApplicationEngine engine;
    engine.loadData(R"(
import QtQuick
import QtQuick.Controls
ApplicationWindow {
    width: 600
    height: 450
    visible: true
    StackView {
        anchors.fill: parent
        initialItem: Page { Label { anchors.centerIn: parent; text: "Quillmere" } }
    }
}
)");
    return app.exec();
}
