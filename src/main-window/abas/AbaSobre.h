#pragma once
// "So&bre": the state's coat of arms, the authority's scrolling credits and the program's version.

#include <QWidget>

class QLabel;

namespace zq::janela {

class TCreditosRolantes;

class TAbaSobre final : public QWidget {
    Q_OBJECT
public:
    explicit TAbaSobre(QWidget* pai);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* brasao_;
    TCreditosRolantes* creditos_;
    QLabel* lblVersaoPrograma_;
};

}  // namespace zq::janela
