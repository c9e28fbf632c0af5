#include "common/widgets/ListasBusqueda.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStringList>

#include "common/format/ListasGrillas.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Error.h"

namespace ModGlobal {

namespace {

QString TextoCampo(const vb::Variant& v) { return v.IsNull() || v.IsEmpty() ? QString() : vb::CStr(v); }

// The wait pointer and the update lock, released however the filling ends.
class Llenado {
 public:
  explicit Llenado(QWidget* lista) : lista_(lista) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    lista_->setUpdatesEnabled(false);
  }
  ~Llenado() {
    lista_->setUpdatesEnabled(true);
    lista_->update();
    QApplication::restoreOverrideCursor();
  }
  Llenado(const Llenado&) = delete;
  Llenado& operator=(const Llenado&) = delete;

 private:
  QWidget* lista_;
};

}  // namespace

void BuscaEnCombo(QComboBox& combo, const QString& texto, short itemEntero, int largoCodigo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) items.append(combo.itemText(i));
  const int i = IndiceEnLista(items, texto, itemEntero != 0, largoCodigo);
  if (i >= 0) combo.setCurrentIndex(i);
}

bool CargaListaBusqueda(QWidget* lista, const QList<FilaListaBusqueda>& filas) {
  if (!lista || filas.isEmpty()) return false;
  try {
    Llenado llenado(lista);
    QStringList items;
    for (const FilaListaBusqueda& fila : filas) {
      if (fila.first.IsNull()) continue;
      items.append(ItemListaBusqueda(TextoCampo(fila.first), TextoCampo(fila.second)));
    }
    if (auto* combo = qobject_cast<QComboBox*>(lista)) {
      combo->clear();
      combo->addItems(items);
      if (combo->count() > 0) combo->setCurrentIndex(0);
    } else if (auto* lw = qobject_cast<QListWidget*>(lista)) {
      lw->clear();
      lw->addItems(items);
      if (lw->count() > 0) lw->setCurrentRow(0);
    }
    return true;
  } catch (const vb::VbError& e) {
    ui::Operador::Actual().MsgBox(e.Description(), ui::vbCritical);
  } catch (const std::exception& e) {
    ui::Operador::Actual().MsgBox(QString::fromLocal8Bit(e.what()), ui::vbCritical);
  }
  return false;
}

}  // namespace ModGlobal
