/*
 * Builds one button and one separator per caption and places them by hand, without a Qt layout.
 * Setting the captions drops the old tabs, creates the new ones and lays them out; a button's
 * signal then comes back through idxChangedFun, which leaves just that tab checked and passes the
 * index on. The button list, the line list and the visibility map all go by the caption's
 * position, so they are filled and cleared together. A hidden tab keeps its index and is merely
 * skipped by the layout.
 */
#include "TabBarForm.h"
#include "ui_TabBarForm.h"

#include "BtnForm.h"
#include "Trace.h"

#include <QDebug>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

namespace {
const QString HiddenMark = QStringLiteral("--");
}

TabBarForm::TabBarForm(QWidget *parent) : QWidget(parent), ui(new Ui::TabBarForm)
{
    ui->setupUi(this);
}

TabBarForm::~TabBarForm()
{
    delete ui;
}

// A width of exactly 1600 gives 30 and 1601 gives 40, while 1280 itself already gives 30. Width 0,
// passed when there is no primary screen, gives 25.
int TabBarForm::rowHeightForScreenWidth(int screenWidth)
{
    if (screenWidth > 3000)
        return 50;
    if (screenWidth > 1600)
        return 40;
    if (screenWidth >= 1280)
        return 30;
    return 25;
}

void TabBarForm::setTabLst(const QStringList &list)
{
    tabLst = list;
    setTabList(list);
    updateLayout();
}

void TabBarForm::clearTabs()
{
    // Deleted later: the old tabs may be the very senders whose signal led
    // here.
    for (BtnForm *btn : qAsConst(m_btnLst)) {
        btn->hide();
        // A button still waiting for its deletion must not report an old index into the new tabs.
        btn->disconnect(this);
        btn->deleteLater();
    }
    for (QFrame *line : qAsConst(m_lineLst)) {
        line->hide();
        line->deleteLater();
    }
    m_btnLst.clear();
    m_lineLst.clear();
    m_visibleMap.clear();
}

void TabBarForm::setTabList(const QStringList &list)
{
    clearTabs();

    const QScreen *screen = QGuiApplication::primaryScreen();
    m_rowHeight = rowHeightForScreenWidth(screen ? screen->geometry().width() : 0);
    m_tabCount = list.size();

    for (int i = 0; i < list.size(); ++i) {
        const QString &caption = list.at(i);

        auto *line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Raised);
        line->setMaximumWidth(2);
        line->setMinimumHeight(m_rowHeight + m_space);

        // Tested before the mark is taken out: "--Log" gives a hidden tab with the text "Log".
        const bool visible = !caption.contains(HiddenMark);
        QString text = caption.trimmed();
        text.remove(HiddenMark);

        auto *btn = new BtnForm(i, text, this);
        btn->setBtnHeight(m_rowHeight + m_space);

        m_btnLst.append(btn);
        m_lineLst.append(line);
        m_visibleMap.insert(i, visible);
        btn->setVisible(visible);
        line->setVisible(visible);

        connect(btn, &BtnForm::idxChanged, this, &TabBarForm::idxChangedFun);
        qCDebug(lcTrace) << "btn_==" << text << "visible::" << (visible ? "true" : "false")
                         << "index::" << i;
    }
}

// Flows the visible tabs from left to right. With m_space 2 and a row height of 30 the first row
// stands at y 2 and the second at y 34, which makes a bar of two rows 64 pixels high.
void TabBarForm::updateLayout()
{
    int x = m_space;
    int y = m_space;
    const int width = this->width();
    bool moved = false;

    for (int i = 0; i < m_btnLst.size(); ++i) {
        if (!m_visibleMap.value(i, false))
            continue;
        BtnForm *btn = m_btnLst.at(i);
        QFrame *line = m_lineLst.at(i);
        const int bw = btn->width() + m_space;
        const int sw = line->width() + m_space;
        // The separator's width counts too, so a button and its line stay on one row.
        if (x + bw + sw >= width) {
            x = m_space;
            y += m_rowHeight + m_space;
        }
        // This runs during painting, and a move can ask for another paint. Moving only what is out
        // of place lets that come to rest.
        if (btn->pos() != QPoint(x, y)) {
            btn->move(x, y);
            moved = true;
        }
        x += bw;
        if (line->pos() != QPoint(x, y)) {
            line->move(x, y);
            moved = true;
        }
        x += sw;
    }
    if (moved)
        setFixedHeight(y + m_rowHeight);
}

// Laying out here picks up a new bar width as well as the repaint that setTabVisible asks for.
void TabBarForm::paintEvent(QPaintEvent *event)
{
    updateLayout();
    QWidget::paintEvent(event);
}

BtnForm *TabBarForm::tabButton(int index) const
{
    return isValidIndex(index) ? m_btnLst.at(index) : nullptr;
}

QFrame *TabBarForm::tabSeparator(int index) const
{
    return isValidIndex(index) ? m_lineLst.at(index) : nullptr;
}

void TabBarForm::idxChangedFun(int idx)
{
    for (BtnForm *btn : qAsConst(m_btnLst))
        btn->setChecked(btn->index() == idx);
    emit idxChanged(idx);
}

void TabBarForm::setCurrentIndex(int idx)
{
    if (!isValidIndex(idx))
        return;
    m_btnLst.at(idx)->setChecked(true);
    emit idxChanged(idx);
}

void TabBarForm::setTabText(int index, QString text)
{
    if (!isValidIndex(index))
        return;
    BtnForm *btn = m_btnLst.at(index);
    if (btn->text() != text)
        btn->setText(text);
}

void TabBarForm::setTabVisible(int index, bool visible)
{
    if (!isValidIndex(index))
        return;
    if (m_visibleMap.value(index, false) == visible)
        return;
    m_btnLst.at(index)->setVisible(visible);
    m_lineLst.at(index)->setVisible(visible);
    m_visibleMap.insert(index, visible);
    update();
    qCDebug(lcTrace) << "btn_==setTabVisble::" << m_btnLst.at(index)->text()
                     << "visible::" << (visible ? "true" : "false") << "index::" << index;
}
