#pragma once

#include <QWidget>

namespace Ui {
class MainGUI;
}

// A plain widget that builds the main window's form on itself, as the main
// window does, so the form can be tested without the main window. A subclass
// with slots of its own passes build = false and calls build() from its own
// constructor, so that the form's connect-by-name sees those slots.
class FormHost : public QWidget
{
public:
    explicit FormHost(const QString &objectName = QString(), bool build = true);
    ~FormHost() override;

    void build();
    Ui::MainGUI *ui() const { return m_ui; }

private:
    Ui::MainGUI *m_ui = nullptr;
};
