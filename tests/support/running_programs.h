// What the Qt tests of the form and of the built programs share: the form's size and its
// control panel, where the programs are, the driver's picture of a state, and xdotool on
// the X server. A test that starts a program defines TARNIVEL_BIN_DIR, the bin folder.
#pragma once

#include <QDebug>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tarnivel::testing {

// The form at scale 1, and its control panel, where a focused slider draws a focus ring
// that the driver's pictures have no reason to show.
inline const QSize kFormSize(865, 441);
inline const QRect kControlPanel(0, 328, 273, 113);

#ifdef TARNIVEL_BIN_DIR
// A program of this build: "tarnivel" or "tarnivel-script".
inline QString Binary(const char* name) { return QStringLiteral(TARNIVEL_BIN_DIR "/") + QLatin1String(name); }

// The driver's picture of the state `script` reaches, written to `path`.
inline QImage DriverPicture(const QString& script, const QString& path) {
    QProcess driver;
    driver.start(Binary("tarnivel-script"), {});
    driver.write((script + QStringLiteral("png ") + path + QLatin1Char('\n')).toUtf8());
    driver.closeWriteChannel();
    driver.waitForFinished(30000);
    if (driver.exitCode() != 0) qWarning() << driver.readAllStandardError();
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

inline QImage DriverPicture(const QString& script) {
    QTemporaryDir dir;
    return DriverPicture(script, dir.filePath(QStringLiteral("frame.png")));
}
#endif

// What xdotool answers, trimmed.
inline QString Xdotool(const QStringList& arguments) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(15000);
    return QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
}

// Where an X window's client area lies on the screen.
inline QPoint WindowOrigin(const QString& window) {
    QPoint origin;
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", window}).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X="))) origin.setX(line.mid(2).toInt());
        if (line.startsWith(QLatin1String("Y="))) origin.setY(line.mid(2).toInt());
    }
    return origin;
}

}  // namespace tarnivel::testing
