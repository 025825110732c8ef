// A shown window that moves to a smaller screen is fitted again, on two real
// (offscreen) screens of different sizes.

#include "screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace screen_fit;

class TestScreenChange : public QObject
{
    Q_OBJECT

private slots:
    void moving_to_a_smaller_screen_refits()
    {
        // The screens come from the JSON file that main writes. A platform that ignores that file
        // may offer one screen, and then the test is skipped.
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2)
            QSKIP("the platform offers one screen only");
        QScreen *large = screens.at(0);
        QScreen *small = screens.at(1);
        QCOMPARE(large->availableGeometry().size(), QSize(1600, 1200));
        QCOMPARE(small->availableGeometry().size(), QSize(640, 400));

        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        // Twenty rows of at least 30 pixels need 600 pixels before spacing and buttons, which is
        // too tall for the 400 pixel screen but fits the 1200 pixel one.
        for (int i = 0; i < 20; ++i) {
            auto *label = new QLabel(QStringLiteral("Row %1").arg(i));
            label->setMinimumSize(200, 30);
            layout->addWidget(label);
        }
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
        layout->addWidget(buttons);
        fit_dialog(&dialog, buttons);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.screen(), large);
        const QSize natural = dialog.size();
        QVERIFY(natural.height() > 400);

        dialog.windowHandle()->setScreen(small);
        // Read after the move, so that the limit belongs to the small screen. The refit may come
        // later through the event loop, so the checks on it poll.
        const QSize limit = max_client_size(&dialog);
        QTRY_VERIFY(dialog.height() <= limit.height());
        QVERIFY(dialog.height() < natural.height());
        QTRY_VERIFY(small->availableGeometry().contains(dialog.frameGeometry()));

        // Back on the large screen: the window was not resized by the user, so it grows back.
        dialog.windowHandle()->setScreen(large);
        QTRY_COMPARE(dialog.size(), natural);
    }
};

// Written out instead of QTEST_MAIN because the platform must be chosen before QApplication is
// constructed.
int main(int argc, char *argv[])
{
    // Two screens side by side; the second is much smaller.
    QTemporaryDir dir;
    // The directory is declared before the application, so the file still exists for as long as
    // the application lives.
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [
        {"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1200,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "small", "x": 1600, "y": 0, "width": 640, "height": 400,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    // Closing flushes the buffered text, so the platform plugin reads complete JSON when the
    // application starts.
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestScreenChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_screen_change.moc"
