#include "mQToolButton.h"

#include <QPalette>

namespace {
constexpr int MarkSize = 20;
constexpr int MarkOffset = 20;
} // namespace

mQToolButton::mQToolButton(QWidget *parent) : QToolButton(parent)
{
    setAutoRaise(true);

    // A sibling, not a child: a child would be clipped by the button and hidden
    // whenever the button is.
    m_markBtn = new QToolButton(parent);
    m_markBtn->setText(QStringLiteral("√"));
    m_markBtn->setMaximumSize(MarkSize, MarkSize);
    m_markBtn->setStyleSheet(QStringLiteral("border:1px solid #999999;"));
    m_markBtn->hide();
    connect(m_markBtn, &QToolButton::clicked, this, &QToolButton::clicked);
}

mQToolButton::~mQToolButton()
{
    // The parent deletes its children in creation order, so the button goes
    // first and takes its mark with it; without a parent nobody else would.
    delete m_markBtn;
}

void mQToolButton::setCheckMark(bool checked, QColor color, bool showMark)
{
    Q_UNUSED(color)
    m_checkFlag = checked;
    show();
    if (m_markBtn) {
        m_markBtn->setVisible(checked && showMark);
        m_markBtn->setPalette(QPalette());
    }
    updateMarkPos();
    if (m_markBtn)
        m_markBtn->raise();
    update();
}

void mQToolButton::setButtonVisible(bool visible)
{
    setVisible(visible);
    if (m_markBtn)
        m_markBtn->setVisible(m_checkFlag && visible);
}

void mQToolButton::updateMarkPos()
{
    if (m_markBtn)
        m_markBtn->move(x() - MarkOffset, y());
}
