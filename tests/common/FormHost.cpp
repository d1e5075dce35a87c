/*
 * Sets up the generated form on a bare widget, at most once however often build() is called.
 */
#include "FormHost.h"

#include "ui_MainGUI.h"

FormHost::FormHost(const QString &objectName, bool buildNow)
{
    if (!objectName.isEmpty())
        setObjectName(objectName);
    if (buildNow)
        build();
}

FormHost::~FormHost()
{
    delete m_ui;
}

void FormHost::build()
{
    if (m_ui)
        return;
    m_ui = new Ui::MainGUI;
    m_ui->setupUi(this);
}
