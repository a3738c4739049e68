/*
 * Answers text lookups from the table of the language in effect. Construction gathers the usable
 * tables in idiomas_ and the system's choice in principal_; enEfecto_ points at one of these
 * entries, and setLanguage only moves that pointer, so lookups take no lock. Each switch also
 * raises a counter shared by all bundles and, where traduccionesQt is set, swaps Qt's own
 * translator. The free functions at the end go through the shared instance.
 */
#include "plataforma/idiomas/BundleLocalization.h"

#include "plataforma/idiomas/fuentes/CodigosIdioma.h"
#include "plataforma/idiomas/internal/TablasIncluidas.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QThread>
#include <QTranslator>

namespace idiomas {

namespace {

std::atomic<std::uint64_t>& cambiosDeIdioma() {
    static std::atomic<std::uint64_t> c{0};
    return c;
}

QStringList codigosDe(const std::vector<TablaIdioma>& tablas) {
    QStringList codigos;
    for (const auto& t : tablas) {
        // A language without a table is not offered to the system's choice.
        if (t.tabla) {
            codigos.append(t.codigo);
        }
    }
    return codigos;
}

}  // namespace

BundleLocalization& BundleLocalization::sharedInstance() {
    // A function-local static is initialised once even when threads race to it. It is never
    // destroyed, so a lookup that runs during shutdown still finds its table.
    static BundleLocalization* const instancia = [] {
        auto tablas = tablasIncluidas();
        const QString sistema = localizacionPreferida(QLocale::system().uiLanguages(), codigosDe(tablas));
        return new BundleLocalization(std::move(tablas), sistema, true);
    }();
    return *instancia;
}

std::unique_ptr<BundleLocalization> BundleLocalization::conTablasIncluidas(
    const QString& localizacionSistema) {
    return std::make_unique<BundleLocalization>(tablasIncluidas(), localizacionSistema);
}

BundleLocalization::BundleLocalization(std::vector<TablaIdioma> tablas, QString localizacionSistema,
                                       bool traduccionesQt)
    : traduccionesQt_(traduccionesQt) {
    for (auto& t : tablas) {
        // Null tables are dropped, and of two tables with the same code the first stays.
        if (t.tabla && !buscarIdioma(t.codigo)) {
            idiomas_.push_back({std::move(t.codigo), std::move(t.tabla)});
        }
    }
    // Looked up only once idiomas_ is full, since a later push_back could move its elements and
    // leave the pointer dangling.
    const Idioma* delSistema = buscarIdioma(localizacionSistema);
    principal_ = {std::move(localizacionSistema), delSistema ? delSistema->tabla : nullptr};
    // Published after principal_ is filled; the release store pairs with the acquire loads in the
    // readers.
    enEfecto_.store(&principal_, std::memory_order_release);
    aplicarTraduccionesQt(principal_.codigo);
}

BundleLocalization::~BundleLocalization() {
    // Withdrawn before traductoresQt_ destroys it; with no application left there is nothing to
    // withdraw it from.
    if (traductorQtInstalado_ && QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(traductorQtInstalado_);
    }
}

const BundleLocalization::Idioma* BundleLocalization::buscarIdioma(const QString& codigo) const {
    for (const auto& idioma : idiomas_) {
        if (idioma.codigo == codigo) {
            return &idioma;
        }
    }
    return nullptr;
}

void BundleLocalization::setLanguage(const QString& codigo) {
    const Idioma* elegido = buscarIdioma(codigo);
    if (elegido) {
        seleccionado_.store(elegido, std::memory_order_release);
        enEfecto_.store(elegido, std::memory_order_release);
    } else {
        // seleccionado_ is left alone: after "fr" and then a code without a table, language()
        // gives the system's code and selectedLanguage() still gives "fr".
        enEfecto_.store(&principal_, std::memory_order_release);
    }
    // Raised after the pointer has moved, so a thread that sees the new count also sees the new
    // table. Choosing the same language again, or an unknown one, counts too.
    cambiosDeIdioma().fetch_add(1, std::memory_order_acq_rel);
    aplicarTraduccionesQt(language());
}

QString BundleLocalization::language() const {
    return enEfecto_.load(std::memory_order_acquire)->codigo;
}

QString BundleLocalization::selectedLanguage() const {
    const Idioma* seleccionado = seleccionado_.load(std::memory_order_acquire);
    return seleccionado ? seleccionado->codigo : QString();
}

QString BundleLocalization::localizacionSistema() const {
    return principal_.codigo;
}

const TablaTextos* BundleLocalization::localizationBundle() const {
    return enEfecto_.load(std::memory_order_acquire)->tabla.get();
}

QStringList BundleLocalization::idiomasDisponibles() const {
    QStringList codigos;
    for (const auto& idioma : idiomas_) {
        codigos.append(idioma.codigo);
    }
    return codigos;
}

QString BundleLocalization::texto(const QString& clave, const QString& porDefecto) const {
    if (clave.isEmpty()) {
        return porDefecto.isEmpty() ? QString(QLatin1String("")) : porDefecto;
    }
    if (const TablaTextos* tabla = localizationBundle()) {
        // Tests for null, not for empty: an entry that is present but empty is returned as it
        // stands.
        if (QString encontrado = tabla->buscar(clave); !encontrado.isNull()) {
            return encontrado;
        }
    }
    return porDefecto.isEmpty() ? clave : porDefecto;
}

void BundleLocalization::aplicarTraduccionesQt(const QString& codigo) {
    // Qt's own texts (standard buttons, line-edit menus) come from its translation files; they can
    // only be installed into a running application, from its thread.
    auto* aplicacion = QCoreApplication::instance();
    if (!traduccionesQt_ || !aplicacion || QThread::currentThread() != aplicacion->thread()) {
        return;
    }
    // One translator is kept per code, so returning to a language does not load its file again. A
    // slot left null by a failed load is tried again next time.
    auto& traductor = traductoresQt_[codigo];
    if (!traductor) {
        traductor = std::make_unique<QTranslator>();
        // For "zh-Hans" this loads qtbase_zh_CN.
        if (!traductor->load(QStringLiteral("qtbase_") + localeTraduccionesQt(codigo),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            traductor.reset();
        }
    }
    // Also true when both are null, as when no translator was installed and none could be loaded.
    if (traductor.get() == traductorQtInstalado_) {
        return;
    }
    // The old one goes even if the new language has no file; otherwise Qt's buttons would stay in
    // the previous language.
    if (traductorQtInstalado_) {
        QCoreApplication::removeTranslator(traductorQtInstalado_);
        traductorQtInstalado_ = nullptr;
    }
    if (traductor && QCoreApplication::installTranslator(traductor.get())) {
        traductorQtInstalado_ = traductor.get();
    }
}

QString localizado(const QString& clave) {
    return BundleLocalization::sharedInstance().texto(clave);
}

std::string localizadoTexto(const std::string& clave) {
    return localizado(QString::fromStdString(clave)).toStdString();
}

std::function<std::string(const std::string&)> funcionLocalizacion() {
    // Captures nothing and looks the text up at each call, so a stored function follows later
    // language changes.
    return [](const std::string& clave) { return localizadoTexto(clave); };
}

std::uint64_t versionIdioma() {
    return cambiosDeIdioma().load(std::memory_order_acquire);
}

}  // namespace idiomas
