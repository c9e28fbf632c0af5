#pragma once
// A small host window of the code-search field for the control's tests, and real key events
// for it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "controls/widgets/BusquedaCodigo.h"
#include "controls/widgets/Rt_BusquedaCodigoHost.h"
#include "platform/ui/Teclas.h"

namespace qxtest {

// Real key events: a press (with its character) and a release, as the operator's keyboard sends.
inline void Tecla(QWidget* w, int tecla, const QString& texto = QString()) {
  QKeyEvent press(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QCoreApplication::sendEvent(w, &release);
}

inline void Teclea(QWidget* w, const QString& texto) {
  for (QChar c : texto) Tecla(w, c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : c.unicode(), QString(c));
}

// A host window: one code field at 1200,600 twips (2000 x 300) and the control on the window.
// Its key-release handler does what the program's hosts do.
class Anfitrion : public QWidget {
 public:
  Anfitrion(const QString& cadena, const QString& tag, const QString& usuario = QStringLiteral("ADMINISTRADOR"))
      : cadena_(cadena), usuario_(usuario) {
    resize(400, 300);
    campo = new QLineEdit(this);
    campo->setGeometry(80, 40, 133, 20);
    campo->setProperty("Tag", tag);
    campo->installEventFilter(this);
    busqueda = new controls::BusquedaCodigo(this);
    busqueda->SetVisible(false);
    QObject::connect(busqueda, &controls::BusquedaCodigo::CodigoSeleccionado, this, [this] {
      codigos << busqueda->Codigo;
      busqueda->SetVisible(false);
    });
    show();
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == campo && e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      busqueda->gConnString = cadena_;
      busqueda->Usuario = usuario_;
      busqueda->Buscar = campo->text();
      Rt_BusquedaCodigo::MuestraBusqueda(*busqueda, *campo, ui::CodigoTeclaVB(k->key()), QStringLiteral("0"));
    }
    return QWidget::eventFilter(o, e);
  }
  QStringList Lineas() const {
    QStringList l;
    for (int i = 0; i < busqueda->LstBusqueda->count(); ++i) l << busqueda->LstBusqueda->item(i)->text();
    return l;
  }
  QStringList Descripciones() const {
    QStringList l;
    for (const QString& s : Lineas()) l << controls::BusquedaCodigo::DescripcionDeLinea(s);
    return l;
  }

  QLineEdit* campo = nullptr;
  controls::BusquedaCodigo* busqueda = nullptr;
  QStringList codigos;

 private:
  QString cadena_;
  QString usuario_;
};

}  // namespace qxtest
