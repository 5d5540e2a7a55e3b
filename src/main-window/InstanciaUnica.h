#pragma once
// One running window per user; a second start brings the first window to the front and ends.
// POSIX: a lock file in the runtime folder, and a local server of the same name that the first instance listens
// on; the second asks it through the server to come to the front.
// Windows: a mutex named after the program, and the first window's handle under
// HKEY_CURRENT_USER\AppInstances\<program> ("HandleID"), which the second brings to the front itself.

#include <QObject>
#include <QString>
#include <memory>

class QWidget;

namespace zq::janela {

class TInstanciaUnica final : public QObject {
    Q_OBJECT
public:
    // `nome`: the program's file name without folder and extension; `pasta`: where the lock file lives (POSIX).
    TInstanciaUnica(const QString& nome, const QString& pasta);
    ~TInstanciaUnica() override;

    // True for the first instance (it now listens); false after the first was asked to show itself.
    bool Primeira();
    // The first instance's window, once shown: the one a second start brings to the front.
    void DefinirJanela(QWidget& janela);

signals:
    // A second start asks this instance's window to come to the front (POSIX).
    void MostrarPedido();

private:
    struct TEstado;
    std::unique_ptr<TEstado> estado_;
};

// The name of the server and lock of a program for the current user.
QString NomeInstancia(const QString& programa);

}  // namespace zq::janela
