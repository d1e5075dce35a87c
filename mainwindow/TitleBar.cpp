// The frameless window's own title bar: dragging, minimise, maximise and
// restore, close; and the window's other event handlers.

#include "MainGUI.h"

#include "Trace.h"
#include "mQToolButton.h"
#include "ui_MainGUI.h"

#include <QCoreApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>

bool MainGUI::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != ui->r_Speed_W_2)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // Only the left button alone drags; a double-click neither maximises
    // nor restores.
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->buttons() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress)
        m_dragPos = mouse->globalPos() - frameGeometry().topLeft();
    else if (event->type() == QEvent::MouseMove)
        move(mouse->globalPos() - m_dragPos);
    return true;
}

void MainGUI::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        // (0, 0) with false tells the correction charts to hide their live
        // circle.
        emit chartCircleSgl(QPointF(0, 0), false);
        emit mapWidgetSgl();
    }
    event->accept();
}

void MainGUI::keyPressEvent(QKeyEvent *event)
{
    // No key does anything on the window itself, and none goes further.
    if (event->key() == Qt::Key_Return)
        qCDebug(lcTrace) << "Key_Return";
}

void MainGUI::paintEvent(QPaintEvent *)
{
    // The check marks are widgets of their own beside their buttons: they
    // follow the buttons wherever the layout has put them.
    QList<mQToolButton *> buttons = {ui->r_Speed_Btn};
    for (mQToolButton *b : petrolTimeButtons())
        buttons << b;
    for (mQToolButton *b : gasTimeButtons())
        buttons << b;
    buttons << ui->r_BoardTmp_Btn << ui->r_CoolTmp_Btn << ui->r_GasTmp_Btn << ui->r_MAPPressure_Btn
            << ui->r_GasPressure_Btn << ui->r_BatteryVol_Btn << ui->r_O2InVol_Btn
            << ui->r_O2OutVol_Btn << ui->r_ShortTrim_Btn << ui->r_LongTrim_Btn;
    for (mQToolButton *button : buttons)
        button->updateMarkPos();
}

void MainGUI::on_mainGUIminiz_clicked()
{
    showMinimized();
}

void MainGUI::on_mainGUImaxornor_clicked()
{
    if (!m_isMaximized) {
        ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/reduction.png")));
        m_isMaximized = true;
        showMaximized();
    } else {
        ui->mainGUImaxornor->setIcon(QIcon(QStringLiteral(":/images/maximization.png")));
        m_isMaximized = false;
        showNormal();
    }
    update();
}

void MainGUI::on_mainGUIclose_clicked()
{
    // No confirmation; what is still queued for the ECU is finished by the
    // program's shutdown.
    QCoreApplication::exit(0);
}
