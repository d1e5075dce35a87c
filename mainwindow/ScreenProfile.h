#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

// How the main window fits itself to the primary screen. The screen's width
// picks one of six classes; the class gives the application's style sheet,
// the window's size and the sizes of its panels. The window takes its class
// once, when it is built: moving it to another screen or changing the
// resolution has no effect until the program starts again.
class ScreenProfile
{
public:
    // The window is never made lower than this by its class.
    static constexpr int MinimumHeight = 690;

    // The class of a screen with this rectangle.
    static ScreenProfile forScreen(const QRect &screen);

    // The window's size on a screen whose free area (without task bars) is
    // available: the class's size, cut down to that area, so the title bar,
    // the window's only handle, can always be reached.
    QSize windowSize(const QRect &available) const;

    // Where a window of the given size goes: centred on the screen, then
    // moved as little as needed to lie inside the available area.
    static QPoint windowPosition(const QRect &screen, const QRect &available, const QSize &size);

    // The primary screen's rectangle and free area. Tests replace them with
    // setScreenOverride() to build the window as on another screen.
    static QRect primaryScreenGeometry();
    static QRect primaryAvailableGeometry();
    static void setScreenOverride(const QRect &screen, const QRect &available);
    static void clearScreenOverride();

    int screenClass = 0; // 1 (widest) to 6
    QString styleSheet; // ":/assets/css_....qss"
    int width = 0; // the window's width
    int height = 0; // the window's height, at least MinimumHeight
    int groupWidth = 0; // the parameter group boxes' width
    int leftMaxWidth = 0; // the maximum width of the form's area `widget`
    int rightWidth = 0; // the width of the live-data panel
};
