// SPDX-License-Identifier: GPL-3.0-or-later
// One icon everywhere: the built program's window, on an X server of the
// test's own, carries in _NET_WM_ICON the same pictures as the PNG files the
// package installs into the icon theme for the menu and the file managers,
// and those cover the theme's sizes, drawn from the scalable icon.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

const QList<int> ThemeSizes{16, 22, 24, 32, 48, 64, 128, 256};

QString InstalledIcon(int size) {
    return QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/icons/%1x%1/quillmar.png").arg(size);
}

// One picture of _NET_WM_ICON: width, height, then ARGB pixels.
struct IconPicture {
    int Size = 0;
    QImage Image;
};

xcb_atom_t Atom(xcb_connection_t *connection, const char *name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A window's 32-bit property as numbers; empty when it has none.
QList<uint32_t> Cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 16 * 1024 * 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    QList<uint32_t> values;
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(data[i]);
    return values;
}

// The icon of a top-level window of the process, once it has one.
QList<uint32_t> IconOfProcess(xcb_connection_t *connection, qint64 pid) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    const xcb_atom_t iconAtom = Atom(connection, "_NET_WM_ICON");
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &free);
    if (!tree)
        return {};
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const QList<uint32_t> windowPid = Cardinals(connection, children[i], pidAtom);
        if (windowPid.size() != 1 || windowPid.first() != pid)
            continue;
        const QList<uint32_t> icon = Cardinals(connection, children[i], iconAtom);
        if (!icon.isEmpty())
            return icon;
    }
    return {};
}

std::optional<QList<IconPicture>> Pictures(const QList<uint32_t> &values) {
    QList<IconPicture> pictures;
    qsizetype at = 0;
    while (at + 2 <= values.size()) {
        const uint32_t width = values[at];
        const uint32_t height = values[at + 1];
        if (width != height || width == 0 || at + 2 + qsizetype(width) * height > values.size())
            return std::nullopt;
        QImage image(int(width), int(height), QImage::Format_ARGB32);
        for (uint32_t y = 0; y < height; ++y)
            for (uint32_t x = 0; x < width; ++x)
                image.setPixel(int(x), int(y), values[at + 2 + y * width + x]);
        pictures.append({int(width), image});
        at += 2 + qsizetype(width) * height;
    }
    return pictures;
}

// The largest difference of one channel between two pictures of one size;
// fully transparent pixels count as equal whatever their colour.
int LargestDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;
            largest =
                std::max({largest, std::abs(qAlpha(p) - qAlpha(q)), std::abs(qRed(p) - qRed(q)),
                          std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return largest;
}

} // namespace

class TestWindowIcon : public QObject {
    Q_OBJECT

private slots:
    void themeHasEverySize();
    void windowShowsTheInstalledIcon();
};

void TestWindowIcon::themeHasEverySize() {
    for (const int size : ThemeSizes) {
        const QImage image(InstalledIcon(size));
        QVERIFY2(!image.isNull(), qPrintable(InstalledIcon(size)));
        QCOMPARE(image.size(), QSize(size, size));
        QVERIFY(image.hasAlphaChannel());
    }
    QVERIFY(
        QFile::exists(QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/icons/quillmar.svg")));
}

void TestWindowIcon::windowShowsTheInstalledIcon() {
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("Xvfb is not installed (package xvfb)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The server chooses a free display and writes its number on standard
    // output.
    QProcess xServer;
    xServer.start(server,
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                   QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                   QStringLiteral("tcp")});
    QVERIFY(xServer.waitForStarted());
    const auto stopServer = qScopeGuard([&xServer] {
        xServer.terminate();
        xServer.waitForFinished();
    });
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    while (!number.endsWith('\n') && clock.elapsed() < 20000 &&
           xServer.state() == QProcess::Running) {
        xServer.waitForReadyRead(100);
        number += xServer.readAllStandardOutput();
    }
    QVERIFY2(number.endsWith('\n'), "the X server did not start");
    const QString display = u':' + QString::fromLatin1(number.trimmed());
    xcb_connection_t *connection = nullptr;
    clock.restart();
    while (clock.elapsed() < 20000) {
        connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (!xcb_connection_has_error(connection))
            break;
        xcb_disconnect(connection);
        connection = nullptr;
        QThread::msleep(50);
    }
    QVERIFY2(connection, "the X server did not start");
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });

    // A copy of the program outside an installed prefix keeps its settings
    // beside itself; its window module and language modules come along.
    const QFileInfo built(QStringLiteral(QUILLMAR_EXECUTABLE));
    const QString program = folder.filePath(QStringLiteral("quillmar"));
    QVERIFY(QFile::copy(built.filePath(), program));
    QVERIFY(QFile::copy(built.dir().filePath(QStringLiteral("quillmar-window.so")),
                        folder.filePath(QStringLiteral("quillmar-window.so"))));
    for (const QString &module :
         built.dir().entryList({QStringLiteral("quillmar.[A-Z][A-Z][A-Z]")}, QDir::Files))
        QVERIFY(QFile::copy(built.dir().filePath(module), folder.filePath(module)));
    QProcess window;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), folder.path());
    window.setProcessEnvironment(environment);
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(program, {});
    QVERIFY(window.waitForStarted());
    const auto stopWindow = qScopeGuard([&window] {
        window.kill();
        window.waitForFinished();
    });

    QList<uint32_t> icon;
    clock.restart();
    while (icon.isEmpty() && clock.elapsed() < 60000 && window.state() == QProcess::Running) {
        icon = IconOfProcess(connection, window.processId());
        if (icon.isEmpty())
            QThread::msleep(50);
    }
    QVERIFY2(!icon.isEmpty(), "no window of the program with an icon appeared");
    const std::optional<QList<IconPicture>> pictures = Pictures(icon);
    QVERIFY2(pictures && !pictures->isEmpty(), "_NET_WM_ICON is malformed");
    QList<int> sizes;
    for (const IconPicture &picture : *pictures) {
        QVERIFY2(ThemeSizes.contains(picture.Size), qPrintable(QString::number(picture.Size)));
        sizes.append(picture.Size);
        const QImage installed =
            QImage(InstalledIcon(picture.Size)).convertToFormat(QImage::Format_ARGB32);
        // Qt hands the picture over unpremultiplied; rounding may move a
        // half-transparent pixel by a step or two.
        QVERIFY2(LargestDifference(picture.Image, installed) <= 3,
                 qPrintable(QStringLiteral("%1 px differs by %2")
                                .arg(picture.Size)
                                .arg(LargestDifference(picture.Image, installed))));
    }
    // The sizes a panel and a task switcher ask for are all there.
    for (const int size : {16, 32, 48})
        QVERIFY2(sizes.contains(size), qPrintable(QString::number(size)));
}

QTEST_GUILESS_MAIN(TestWindowIcon)
#include "test_windowicon.moc"
