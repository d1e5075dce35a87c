#include "ScreenProfile.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

// A product of the class table, cut toward zero.
int cut(double x)
{
    return int(std::trunc(x));
}

bool g_overridden = false;
QRect g_screen;
QRect g_available;

} // namespace

ScreenProfile ScreenProfile::forScreen(const QRect &screen)
{
    // The classes, widest first; the first whose lower edge the width
    // reaches. The window's width is a share of the screen's; its height a
    // share of the window's width (the wide classes) or of the screen's
    // height; the group width, the left area and the live panel are shares
    // of the window's width, some with an allowance.
    struct Class
    {
        int minScreenWidth;
        const char *styleSheet;
        double width;
        bool heightFromWidth;
        double height;
        double group;
        double left;
        int leftAllowance;
        double right;
        int rightAllowance;
    };
    static const Class classes[] = {
        {3000, ":/assets/css_3120.qss", 0.68, true, 0.63, 0.6, 0.12, -50, 0.3, 20},
        {2500, ":/assets/css_2500.qss", 0.7, true, 0.68, 0.6, 0.12, -50, 0.3, 20},
        {1900, ":/assets/css_1900.qss", 0.75, true, 0.68, 0.6, 0.13, -40, 0.3, 20},
        {1600, ":/assets/css_1600.qss", 0.85, false, 0.86, 0.6, 0.14, -40, 0.3, 20},
        {1280, ":/assets/css_1280.qss", 0.87, false, 0.98, 0.6, 0.15, -40, 0.3, 0},
        // The narrowest class takes the whole screen width.
        {0, ":/assets/css_other.qss", 1.0, false, 0.98, 0.55, 0.16, -50, 0.3, 0},
    };
    const int W = screen.width();
    const int H = screen.height();
    int n = 0;
    while (n < 5 && W < classes[n].minScreenWidth)
        ++n;
    const Class &c = classes[n];
    ScreenProfile p;
    p.screenClass = n + 1;
    p.styleSheet = QString::fromLatin1(c.styleSheet);
    p.width = cut(W * c.width);
    p.height = c.heightFromWidth ? cut(p.width * c.height) : cut(H * c.height);
    p.groupWidth = cut(p.width * c.group);
    p.leftMaxWidth = cut(p.width * c.left + c.leftAllowance);
    p.rightWidth = cut(p.width * c.right + c.rightAllowance);
    if (p.height < MinimumHeight)
        p.height = MinimumHeight;
    return p;
}

QSize ScreenProfile::windowSize(const QRect &available) const
{
    QSize size(width, height);
    if (available.isValid())
        size = size.boundedTo(available.size());
    return size;
}

QPoint ScreenProfile::windowPosition(const QRect &screen, const QRect &available, const QSize &size)
{
    // Centred on the screen; the sums in 64 bits, each division toward zero.
    const qint64 x = (qint64(screen.left()) + screen.right()) / 2 - size.width() / 2;
    const qint64 y = (qint64(screen.top()) + screen.bottom()) / 2 - size.height() / 2;
    QPoint pos {int(x), int(y)};
    if (!available.isValid())
        return pos;
    // Right and bottom first, so that a window larger than the area keeps
    // its top-left corner, and with it the title bar, inside.
    pos.setX(qMin(pos.x(), available.right() - size.width() + 1));
    pos.setY(qMin(pos.y(), available.bottom() - size.height() + 1));
    pos.setX(qMax(pos.x(), available.left()));
    pos.setY(qMax(pos.y(), available.top()));
    return pos;
}

QRect ScreenProfile::primaryScreenGeometry()
{
    if (g_overridden)
        return g_screen;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect();
}

QRect ScreenProfile::primaryAvailableGeometry()
{
    if (g_overridden)
        return g_available;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void ScreenProfile::setScreenOverride(const QRect &screen, const QRect &available)
{
    g_overridden = true;
    g_screen = screen;
    g_available = available;
}

void ScreenProfile::clearScreenOverride()
{
    g_overridden = false;
}
