/*
 * Shows twelve notes as clickable labels, with a language list and a checkbox for English letters.
 * Both controls store their choice in the delegate and then refresh the title from it and the
 * labels from the results in notas_. A press on a label comes back through the event filter, which
 * turns the label into its index and has the shared instrument sound the first place found for
 * that note.
 */
#include "aplicacion/VentanaNotas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "aplicacion/AppDelegate.h"
#include "guitarra/Dudavura.h"
#include "modelo/Acordes.h"
#include "modelo/Escalas.h"
#include "plataforma/idiomas/BundleLocalization.h"
#include "plataforma/idiomas/fuentes/CodigosIdioma.h"

using guitarra::Dudavura;

namespace aplicacion {

VentanaNotas::VentanaNotas(AppDelegate& delegado, QWidget* padre)
    : QWidget(padre),
      delegado_(delegado),
      notas_(delegado.managedObjectContext(),
             {"Notas", {}, {{"identificador"}}, "identificador", 0, "RootNotas"}) {
    setObjectName("ventanaNotas");
    setWindowTitle("Dudavu Quillfret");
    auto* columna = new QVBoxLayout(this);
    titulo_ = new QLabel(this);
    titulo_->setObjectName("titulo");
    titulo_->setTextFormat(Qt::PlainText);
    columna->addWidget(titulo_);

    idioma_ = new QComboBox(this);
    idioma_->setObjectName("selectorIdioma");
    for (const auto& codigo : idiomas::codigosIdioma())
        idioma_->addItem(codigo, codigo);
    columna->addWidget(idioma_);
    ingleses_ = new QCheckBox("C D E F G A B", this);
    ingleses_->setObjectName("nombresIngleses");
    columna->addWidget(ingleses_);

    auto* rejilla = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        etiquetas_[i] = new QLabel(this);
        etiquetas_[i]->setObjectName(QString("nota%1").arg(i));
        etiquetas_[i]->setTextFormat(Qt::PlainText);
        etiquetas_[i]->setAlignment(Qt::AlignCenter);
        etiquetas_[i]->setMinimumWidth(110);
        QFont letra = etiquetas_[i]->font();
        letra.setPixelSize(22);
        etiquetas_[i]->setFont(letra);
        etiquetas_[i]->setCursor(Qt::PointingHandCursor);
        // QLabel has no clicked signal, so presses are caught by filtering the label's events.
        etiquetas_[i]->installEventFilter(this);
        rejilla->addWidget(etiquetas_[i], i / 6, i % 6);
    }
    columna->addLayout(rejilla);

    // The controls take the stored settings before their signals are connected, so opening the
    // window writes nothing back. A stored code missing from the list gives -1 and shows the first
    // entry, while the delegate keeps its own code.
    int actual = idioma_->findData(QString::fromStdString(delegado_.idiomaSeleccionado()));
    idioma_->setCurrentIndex(actual < 0 ? 0 : actual);
    ingleses_->setChecked(delegado_.idiomaNotas() == 1);
    connect(idioma_, &QComboBox::currentIndexChanged, this,
            [this](int) { seleccionarIdioma(idioma_->currentData().toString()); });
    connect(ingleses_, &QCheckBox::toggled, this, [this](bool b) { seleccionarNombresIngleses(b); });

    notas_.ejecutar();
    actualizar();
}

void VentanaNotas::seleccionarIdioma(const QString& codigo) {
    idiomas::BundleLocalization::sharedInstance().setLanguage(codigo);
    // The language is read back because the one in force can differ from the one asked for; both
    // settings store the one in force.
    const std::string efectivo = idiomas::BundleLocalization::sharedInstance().language().toStdString();
    delegado_.setIdiomaSeleccionado(efectivo);
    delegado_.setIdiomaNombresAcordesEscalasSeleccionado(efectivo);
    // The root symbols of chord and scale types are read once per language.
    modelo::Acordes::actualizarSimbolosFundamentales(delegado_.managedObjectContext());
    modelo::Escalas::actualizarSimbolosTonica(delegado_.managedObjectContext());
    int i = idioma_->findData(QString::fromStdString(efectivo));
    // Blocking the signal lets the list follow a substituted language without entering this method
    // again through currentIndexChanged.
    if (i >= 0 && i != idioma_->currentIndex()) {
        QSignalBlocker bloqueo(idioma_);
        idioma_->setCurrentIndex(i);
    }
    actualizar();
}

void VentanaNotas::seleccionarNombresIngleses(bool ingleses) {
    delegado_.setIdiomaNotas(ingleses ? 1 : 0);
    if (ingleses_->isChecked() != ingleses) {
        QSignalBlocker bloqueo(ingleses_);
        ingleses_->setChecked(ingleses);
    }
    actualizar();
}

// The index is a position in the results, and the same number serves as the pitch class in
// tocarNota, so the results must be in pitch-class order. An index past their end gives empty
// text.
QString VentanaNotas::textoNota(int i) const {
    if (i < 0 || i >= static_cast<int>(notas_.objetos().size()))
        return {};
    const auto& n = notas_.objetos()[static_cast<std::size_t>(i)];
    QString sostenido = QString::fromStdString(n->nombreNota() + n->simbolo());
    QString bemol = QString::fromStdString(n->nombreNotaAlt() + n->simbolo_alt());
    return sostenido == bemol ? sostenido : sostenido + " / " + bemol;
}

std::pair<int, int> VentanaNotas::tocarNota(int claseTono) {
    Dudavura* guitarra = delegado_.guitarra();
    if (!guitarra || claseTono < 0 || claseTono > 11)
        return {-1, -1};
    const int n = guitarra->numeroCuerdas();
    // From the middle string toward the bass first, then toward the treble: a mid-range pitch.
    for (int paso = 0; paso < n; ++paso) {
        const int medio = n / 2;
        // With 6 strings medio is 3 and the order is 3, 4, 5, then 2, 1, 0: once medio + paso
        // leaves the neck, n - 1 - paso carries on just below medio. Each string is tried once.
        const int cuerda = medio + paso < n ? medio + paso : n - 1 - paso;
        for (int traste = 0; traste < 12; ++traste) {
            if (guitarra->obtenerNotaEnTraste(traste, cuerda) == claseTono) {
                guitarra->tocarNotaEnTraste(traste, cuerda);
                return {cuerda, traste};
            }
        }
    }
    return {-1, -1};
}

bool VentanaNotas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < 12; ++i) {
            if (objeto == etiquetas_[i]) {
                tocarNota(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// The title comes from the delegate, so a selector must store its choice before calling this.
void VentanaNotas::actualizar() {
    titulo_->setText(
        QString("Dudavu Quillfret — %1").arg(QString::fromStdString(delegado_.idiomaSeleccionado())));
    for (int i = 0; i < 12; ++i)
        etiquetas_[i]->setText(textoNota(i));
}

}  // namespace aplicacion
