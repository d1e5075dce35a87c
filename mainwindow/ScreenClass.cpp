// The window's screen class: the application's style sheet and the sizes of
// the form's panels and parameter groups.

#include "MainGUI.h"

#include "Trace.h"
#include "ui_MainGUI.h"

#include <QApplication>
#include <QDebug>
#include <QFile>

#include <cmath>

void loadStyleSheet(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // The text ends at the first zero byte, as a C string would.
        const int end = bytes.indexOf('\0');
        qApp->setStyleSheet(QString::fromUtf8(end < 0 ? bytes : bytes.left(end)));
        file.close();
    }
    qCDebug(lcTrace) << "style---------------::" << path;
}

void MainGUI::applyScreenClassSizes()
{
    const ScreenProfile &p = m_screenProfile;
    const int groupHeight = int(std::trunc(p.height * 0.2));
    for (QWidget *group : {ui->groupBox_16, ui->groupBox_17, ui->m_PTModGroupBox, ui->groupBox_6,
                           ui->groupBox_10, ui->groupBox_7})
        group->setFixedHeight(groupHeight);
    ui->r_PetrolGasTime_W->setFixedWidth(p.rightWidth - 5);
    ui->RightGUI->setFixedWidth(p.rightWidth);
    qCDebug(lcTrace) << "RightGUI::" << p.rightWidth;
    ui->r_Speed_W_2->setFixedHeight(int(std::trunc(p.height * 0.045)));
    ui->widget->setMaximumWidth(p.leftMaxWidth);
    qCDebug(lcTrace) << "myCssSty:::::" << p.styleSheet;
    ui->r_PetrolGasTime_W->setStyleSheet(QStringLiteral("background-color:rgb(225,225,128);"));
}

void MainGUI::setParaGroupWidth(int width)
{
    ui->carInfo->setFixedWidth(width);
    const QList<QWidget *> groups = {
        ui->m_BasicSetGroupBox, ui->groupBox,
        ui->groupBox_2,         ui->m_ConvSetGroupBox,
        ui->m_OthSetGroupBox_2, ui->m_ConvSetGroupBox_2,
        ui->m_OthSetGroupBox_3, ui->m_SensorSetGroupBox,
        ui->m_GasInfo_W,        ui->m_GasInfo_W_2,
        ui->m_GasInfo_W_3,      ui->m_GasInfo_W_4,
        ui->m_O2emul_Group,     ui->m_OthSetGroupBox,
        ui->m_StopCalGroupBox,  ui->m_GasDisGrpBox,
        ui->groupBox_test,      ui->groupBox_5,
        ui->groupBox_8,         ui->groupBox_9,
        ui->groupBox_3,         ui->m_OilDisGroupBox,
        ui->m_OthSetGroupBox_4, ui->groupBox_4,
    };
    for (QWidget *group : groups)
        group->setFixedWidth(width);
    // The injector row (eight columns of spin boxes and bank buttons under
    // one pair of titles) can need a pixel or so more than the shared width
    // on the narrowest screens, once the refill has set the spin boxes: that
    // group takes the shared width or its own size hint, whichever is more,
    // as the layout finds them each time its contents change.
    ui->groupBox_9->setMinimumWidth(width);
    ui->groupBox_9->setMaximumWidth(QWIDGETSIZE_MAX);
    ui->groupBox_9->setSizePolicy(QSizePolicy::Fixed,
                                  ui->groupBox_9->sizePolicy().verticalPolicy());
    // This group only gets no wider.
    ui->m_OthSetGroupBox_5->setMaximumWidth(width);
}
