// The port menu entries the main window shows; kept apart so the rest of the
// link object stays free of widget code.

#include "CCPAgreement.h"

#include "DataProcess.h"

#include <QAction>
#include <QIcon>

QList<QAction *> CCPAgreement::getPortActions(QWidget *parent)
{
    QList<QAction *> actions;
    const QString current = getPortName();
    const QMap<QString, QString> ports = m_dataProcess->getPortMap();
    for (auto it = ports.constBegin(); it != ports.constEnd(); ++it) {
        auto *action = new QAction(it.key(), parent);
        action->setIcon(it.key() == current ? QIcon(QStringLiteral(":/images/select.png"))
                                            : QIcon());
        actions.append(action);
    }
    return actions;
}
