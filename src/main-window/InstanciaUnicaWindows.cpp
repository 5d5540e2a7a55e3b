#include <QEvent>
#include <QWidget>

#include "main-window/InstanciaUnica.h"
#include "platform/InstanciaWindows.h"

namespace zq::janela {
namespace {

// Keeps the registered handle that of the window's native window, which Qt may create anew.
class TVigiaJanela final : public QObject {
public:
    TVigiaJanela(QWidget& janela, InstanciaWindows& instancia) : QObject(&janela), instancia_(instancia) {
        janela.installEventFilter(this);
        janela.winId();  // the native window, made now if it is not yet
        Registrar(janela);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::WinIdChange) Registrar(*static_cast<QWidget*>(objeto));
        return false;
    }

private:
    // A window between two native windows has none for a moment: the next one is registered when it comes.
    void Registrar(QWidget& janela) {
        if (const WId id = janela.internalWinId()) instancia_.RegistrarJanela(static_cast<std::uintptr_t>(id));
    }

    InstanciaWindows& instancia_;
};

}  // namespace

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

void TInstanciaUnica::DefinirJanela(QWidget& janela) { new TVigiaJanela(janela, estado_->instancia); }

}  // namespace zq::janela
