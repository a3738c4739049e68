#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace aplicacion {

// One running application per user, as desktop applications behave. The first start holds a lock
// file and listens on a local socket, both in the user's runtime folder; a later start finds the
// lock held by a live process, asks that one over the socket to bring its window forward, and exits.
// A lock or socket a crashed run left behind does not count: the lock names a process that is gone,
// and the socket is replaced.
class InstanciaUnica : public QObject {
    Q_OBJECT
  public:
    // `carpeta`: where the lock and the socket live; empty: carpetaPredeterminada(), and when that
    // is empty too, no lock at all (the start runs as the only one).
    explicit InstanciaUnica(QString carpeta = {}, QObject* padre = nullptr);
    ~InstanciaUnica() override;
    InstanciaUnica(const InstanciaUnica&) = delete;
    InstanciaUnica& operator=(const InstanciaUnica&) = delete;

    // True when this process is the one that runs: it holds the lock, or no lock could be made
    // there at all (then it runs without keeping others out).
    bool esPrincipal() const { return principal_; }
    // From a later start: asks the running one to come forward, waiting at most `esperaMs` for it
    // to answer (it may be starting up itself). False when it could not be reached.
    bool avisarPrincipal(int esperaMs = 3000) const;

    // The user's runtime folder ($XDG_RUNTIME_DIR), or without one a folder of this application in
    // the temporary folder; empty when the folder found is not this user's alone.
    static QString carpetaPredeterminada();
    // A folder, not a link, owned by this user and writable by no one else.
    static bool carpetaPropia(const QString& carpeta);

    QString rutaBloqueo() const;
    QString rutaSocket() const;

  signals:
    // A later start asked for the window to come forward.
    void activacionPedida();

  private:
    void atender();

    QString carpeta_;
    std::unique_ptr<QLockFile> bloqueo_;
    QLocalServer* servidor_ = nullptr;  // a child of this object
    bool principal_ = false;
};

}  // namespace aplicacion
