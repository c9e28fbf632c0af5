/*
 * Reads what a control is for from its dynamic properties and builds on that the filling of boxes,
 * the date filter for typed characters and the tests on control arrays. Filling goes from a row,
 * wrapped as a lookup function, through the control's DataField to the setter that suits its
 * widget class. The focus moves walk Qt's focus chain and test a control before giving it the
 * focus. No state is kept here between calls: it lives in the widgets.
 */
#include "platform/util/widgets/Controles.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace util {

namespace {

// A null control and a property never set both come back as an empty string, so callers need only
// one test.
QString Propiedad(const QObject* control, const char* nombre) {
  if (control == nullptr) return QString();
  const QVariant v = control->property(nombre);
  return v.isValid() ? v.toString() : QString();
}

bool EsCajaDeFecha(const QObject* caja) {
  const auto esFecha = [](const QString& s) { return s.trimmed().compare(QLatin1String("fecha"), Qt::CaseInsensitive) == 0; };
  return esFecha(TagDe(caja)) || esFecha(DataFieldDe(caja));
}

// isVisibleTo asks whether the control would show with its window, so the answer is right even
// before the window itself is on screen.
bool PuedeRecibirFoco(const QWidget* w, const QWidget* ventana) {
  return w->window() == ventana && w->isEnabled() && w->isVisibleTo(ventana) && (w->focusPolicy() & Qt::TabFocus);
}

}  // namespace

QString DataFieldDe(const QObject* control) { return Propiedad(control, "DataField"); }

QString TagDe(const QObject* control) { return Propiedad(control, "Tag"); }

bool TieneDataField(const QObject* control, const QString& nombre) {
  const QString campo = DataFieldDe(control).trimmed();
  // An empty DataField matches no name, not even an empty one; otherwise every unbound control
  // would answer to "".
  return !campo.isEmpty() && campo.compare(nombre.trimmed(), Qt::CaseInsensitive) == 0;
}

void SinElemento(const QString& nombre) {
  vb::Raise(kErrSinElemento, QStringLiteral("IndiceCampo"),
            QStringLiteral("No hay un elemento con DataField '%1' en el arreglo de controles").arg(nombre));
}

bool EsElementoDeArreglo(const QObject* control) {
  return control != nullptr && control->property("Index").isValid();
}

LectorCampo LectorDeFila(const FilaCampos& fila) {
  // The pairs are captured by copy, so the reader may outlive the row it was made from. A column
  // holding Null still returns a value; only a missing column gives nullopt.
  return [fila](const QString& nombre) -> std::optional<vb::Variant> {
    for (const auto& [columna, valor] : fila) {
      if (columna.trimmed().compare(nombre.trimmed(), Qt::CaseInsensitive) == 0) return valor;
    }
    return std::nullopt;
  };
}

void PoneTexto(QObject* control, const QString& texto) {
  if (auto* linea = qobject_cast<QLineEdit*>(control)) {
    linea->setText(texto);
  } else if (auto* plano = qobject_cast<QPlainTextEdit*>(control)) {
    plano->setPlainText(texto);
  } else if (auto* rico = qobject_cast<QTextEdit*>(control)) {
    rico->setPlainText(texto);
  } else if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && combo->isEditable()) {
    combo->setEditText(texto);
  } else if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
    etiqueta->setText(texto);
  } else if (control != nullptr) {
    // Classes that declare a "text" property, such as buttons, are reached through it.
    control->setProperty("text", texto);
  }
}

int LlenaControl(QObject* control, const LectorCampo& fila) {
  const QString campo = DataFieldDe(control).trimmed();
  // Calling an empty std::function would throw, hence the test on the reader.
  if (campo.isEmpty() || !fila) return 0;
  const std::optional<vb::Variant> valor = fila(campo);
  if (!valor) return 0;
  PoneTexto(control, TextoCampo(*valor));
  return 1;
}

bool EsTeclaAvance(int codigo, int /*shift*/) { return codigo == vbKeyReturn; }

bool EsTeclaAvanceGrilla(int codigo, int /*shift*/) {
  return codigo == vbKeyReturn || codigo == vbKeyEscape || codigo == vbKeyUp || codigo == vbKeyDown;
}

QWidget* SiguienteEnTabulacion(QWidget* desde, bool adelante) {
  if (desde == nullptr) return nullptr;
  const QWidget* ventana = desde->window();
  QWidget* w = desde;
  // The chain is a ring; a bound guards against a broken one.
  for (int paso = 0; paso < 100000; ++paso) {
    w = adelante ? w->nextInFocusChain() : w->previousInFocusChain();
    // Back at the start means a full turn without a candidate; `desde` itself is never returned.
    if (w == nullptr || w == desde) return nullptr;
    if (PuedeRecibirFoco(w, ventana)) return w;
  }
  return nullptr;
}

QWidget* AvanzaFoco(QWidget* desde, int& codigo) {
  if (codigo != vbKeyReturn) return nullptr;
  QWidget* siguiente = SiguienteEnTabulacion(desde, true);
  if (siguiente == nullptr) return nullptr;
  siguiente->setFocus(Qt::TabFocusReason);
  return siguiente;
}

QWidget* AvanzaFoco(int& codigo) {
  QWidget* actual = QApplication::focusWidget();
  return actual != nullptr ? AvanzaFoco(actual, codigo) : nullptr;
}

bool DaFoco(QWidget* control) {
  // Unlike the Tab walk, the focus policy is not tested here.
  if (control == nullptr || !control->isEnabled() || !control->isVisibleTo(control->window())) return false;
  control->setFocus(Qt::OtherFocusReason);
  return true;
}

void EntraFoco(QWidget* caja, bool /*bandera*/) {
  if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
    linea->selectAll();
  } else if (auto* giro = qobject_cast<QAbstractSpinBox*>(caja)) {
    giro->selectAll();
  }
}

void FiltraTecla(const QObject* caja, int& caracter) {
  if (caracter < 32) return;  // control characters: Backspace, Enter...
  if (!EsCajaDeFecha(caja)) return;
  if (caracter >= '0' && caracter <= '9') return;
  if (caracter == '/') return;
  if (caracter == '-' || caracter == '.') {
    // In a date box "15-01" is thus typed as "15/01".
    caracter = '/';
    return;
  }
  caracter = 0;
}


}  // namespace util
