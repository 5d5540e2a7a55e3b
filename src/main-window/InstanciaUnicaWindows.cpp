#include <QWidget>

#include "main-window/InstanciaUnica.h"
#include "platform/InstanciaWindows.h"

namespace zq::janela {

struct TInstanciaUnica::TEstado {
    explicit TEstado(const QString& nome) : instancia(nome.toStdWString()) {}
    InstanciaWindows instancia;
};

QString NomeInstancia(const QString& programa) { return programa; }

TInstanciaUnica::TInstanciaUnica(const QString& nome, const QString&)
    : estado_(std::make_unique<TEstado>(NomeInstancia(nome))) {}

TInstanciaUnica::~TInstanciaUnica() = default;

bool TInstanciaUnica::Primeira() {
    if (estado_->instancia.Primeira()) return true;
    estado_->instancia.TrazerPrimeiraParaFrente();
    return false;
}

void TInstanciaUnica::DefinirJanela(QWidget& janela) {
    estado_->instancia.RegistrarJanela(static_cast<std::uintptr_t>(janela.winId()));
}

}  // namespace zq::janela
