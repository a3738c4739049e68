#include "VentanaNotas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "AppDelegate.h"
#include "BundleLocalization.h"
#include "CodigosIdioma.h"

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
        rejilla->addWidget(etiquetas_[i], i / 6, i % 6);
    }
    columna->addLayout(rejilla);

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
    const std::string efectivo = idiomas::BundleLocalization::sharedInstance().language().toStdString();
    delegado_.setIdiomaSeleccionado(efectivo);
    delegado_.setIdiomaNombresAcordesEscalasSeleccionado(efectivo);
    int i = idioma_->findData(QString::fromStdString(efectivo));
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

QString VentanaNotas::textoNota(int i) const {
    if (i < 0 || i >= static_cast<int>(notas_.objetos().size()))
        return {};
    const auto& n = notas_.objetos()[static_cast<std::size_t>(i)];
    QString sostenido = QString::fromStdString(n->nombreNota() + n->simbolo());
    QString bemol = QString::fromStdString(n->nombreNotaAlt() + n->simbolo_alt());
    return sostenido == bemol ? sostenido : sostenido + " / " + bemol;
}

void VentanaNotas::actualizar() {
    titulo_->setText(
        QString("Dudavu Quillfret — %1").arg(QString::fromStdString(delegado_.idiomaSeleccionado())));
    for (int i = 0; i < 12; ++i)
        etiquetas_[i]->setText(textoNota(i));
}
