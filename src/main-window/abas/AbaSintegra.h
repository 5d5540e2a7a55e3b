#pragma once
// "&Sintegra": the national validator's path, its start, the SINTEGRA portal and the library's version.

#include <QWidget>

#include "main-window/NucleoJanela.h"

class QLabel;
class QPushButton;

namespace zq::janela {

class TCampoArquivo;

class TAbaSintegra final : public QWidget {
    Q_OBJECT
public:
    TAbaSintegra(TNucleoJanela nucleo, QWidget* pai);

    // At every activation: the deployed library's version and the configured validator.
    void MostrarBiblioteca(const std::string& dll);

signals:
    // The validator ended: the generation comes next.
    void ValidadorExecutado();

private:
    void ExecutarValidador();

    TNucleoJanela nucleo_;
    TCampoArquivo* edtValidador_;
    QPushButton* btnExecutaValidador_;
    QPushButton* btnSintegraInternet_;
    QLabel* lblVersaoDll_;
};

}  // namespace zq::janela
