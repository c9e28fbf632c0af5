#pragma once
// The invoice on account that the save benchmarks press GRABAR on, in a workstation's voucher
// window (PuestoBench): demo customer 2102 (30 days' account, price list 2) on `kFechaFactura`,
// with `n` lines of the bench articles, each priced in list 2, two of each at its list price.
// The company's rows (FilasFacturas) open the invoice form's line limit and the operating dates.
// The totals dialog of the save command is accepted as it comes (TotalesAceptados); the save's
// points are counted (PuntosGrabacion).
//
//   bench::PuestoBench p(motor);
//   p.CreaBase(QStringLiteral("x"), bench::FilasFacturas(100)) && p.AbreVentana();
//   bench::PuntosGrabacion puntos;
//   bench::AceptaTotales(*p.w);
//   bench::PreparaFactura(*p.w, 100);
//   p.w->AsignarNumeroComprobante(false);
//   QString grabar = QStringLiteral("GRABAR");
//   p.w->UtilTql1_click(grabar);  // what F2 runs
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/ui/widgets/ControlesNombrados.h"
#include "PuestoBench.h"
#include "platform/ui/FlexGrid.h"
#include "platform/util/Valores.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/engine/TotalesDialogo.h"
#include "voucher/engine/clsTotales.h"
#include "voucher/form/servicios/ServiciosGrabacion.h"
#include "voucher/form/widgets/FrmMvVentas.h"

namespace bench {

// The day the invoices are saved on: after the demo company's last invoice, within the operating
// dates of FilasFacturas.
inline const QDate kFechaFactura(2026, 3, 16);
// The customer's price list, where every bench article has its price.
inline const QString kListaCliente = QStringLiteral("   2");

// The i-th bench article (1-based), as typed in the code cell.
inline QString ArticuloFactura(int i) { return QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0')); }
inline int PrecioFactura(int i) { return 100 + i; }

// The company's rows for invoices of up to `lineas` lines: the operating dates of 2026 and the
// invoice form's line limit opened.
inline QStringList FilasFormulario(int lineas) {
  return {QStringLiteral("UPDATE TA_CONFIG_IMP_CPTE SET CantLineas = %1 WHERE TC = 'FC'").arg(lineas + 50),
          QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                         "VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2026', '', 0)"),
          QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) "
                         "VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2026', '', 0)")};
}

// FilasFormulario and the articles of invoices of up to `articulos` lines, priced in the
// customer's list.
inline QStringList FilasFacturas(int articulos) {
  QStringList f = FilasFormulario(articulos);
  for (int i = 1; i <= articulos; ++i) {
    const QString codigo = util::CodigoSQL(ArticuloFactura(i), 25);
    f << FilasArticulo(codigo, i, true, kListaCliente) << FilaEnLista(codigo, i, kListaCliente);
  }
  return f;
}

// The invoice on the window: the header of customer 2102 as the customer's validation leaves it,
// `lineas` article lines as the line entry leaves them, the totals as the totals dialog finds them.
inline void PreparaFactura(voucher::FrmMvVentas& w, int lineas) {
  namespace A = ColArticulos;
  w.PoneCampo(QStringLiteral("Fecha"), kFechaFactura.toString(QStringLiteral("dd/MM/yyyy")));
  w.DetalleOn(true);  // the detail open, as once the customer is typed
  w.PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  w.CampoValida(ui::ControlDe<QLineEdit>(w, QStringLiteral("TXTFIELDS"), 0));
  w.PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("2"));  // 30 days' account
  w.PoneCampo(QStringLiteral("IdMotivoVta"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("iddeposito"), QStringLiteral("1"));
  w.PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  w.Inicio.MotivoStockDefault = ModGlobal::Cfg(QStringLiteral("MotivoStockDefault"));
  w.gCmnCpte().InicializaGrids(w.MSFlexGrid1, w.MSFlexGrid2, w.MSFlexGrid3, &w.EditorDe(ui::ControlDe<QLineEdit>(w, QStringLiteral("TxtEdit"))),
                               &w.EditorDe(ui::ControlDe<QLineEdit>(w, QStringLiteral("txtEdit2"))), &w.EditorDe(ui::ControlDe<QLineEdit>(w, QStringLiteral("txtEdit3"))), w.obj(), QStringLiteral("FC"),
                               ui::GrillaDe(w, QStringLiteral("MSFlexGrid4")));
  ui::FlexGrid& g = *w.MSFlexGrid2;
  if (g.Cols() < A::kColumnas) g.SetCols(A::kColumnas);
  g.SetRows(lineas + 2);
  for (int c = 0; c < g.Cols(); ++c) g.SetTextMatrix(lineas + 1, c, QString());
  qint64 neto = 0;
  for (int r = 1; r <= lineas; ++r) {
    const QString precio = QString::number(PrecioFactura(r));
    neto += 2 * PrecioFactura(r);
    g.SetTextMatrix(r, A::Codigo, ArticuloFactura(r));
    g.SetTextMatrix(r, A::Descripcion, QStringLiteral("ARTICULO ") + QString::number(r));
    g.SetTextMatrix(r, A::UD, QStringLiteral("1"));
    g.SetTextMatrix(r, A::AuxIdUnidadBase, QStringLiteral("1"));
    g.SetTextMatrix(r, A::AuxUnidadAnt, QStringLiteral("1"));
    g.SetTextMatrix(r, A::Cantidad, QStringLiteral("2"));
    g.SetTextMatrix(r, A::Importe, precio);
    g.SetTextMatrix(r, A::AuxPrecioSinIVA, precio);
    g.SetTextMatrix(r, A::AuxPrecioOld, precio);
    g.SetTextMatrix(r, A::IVA, QStringLiteral("21"));
    g.SetTextMatrix(r, A::AuxEsExento, QStringLiteral("0"));
  }
  voucher::clsTotales& t = w.Totales();
  t.mRepuestosSinIVA = t.mNetoGravado = vb::Currency(static_cast<int>(neto));
  t.mAlicIVA = QStringLiteral("21");
  t.mImporteIVA = vb::Currency::FromDouble(static_cast<double>(neto) * 0.21);
  t.mTotal = t.mNetoGravado + t.mImporteIVA;
}

// The totals dialog of the save command, accepted as it comes: the invoice on account, nothing
// collected.
class TotalesAceptados : public voucher::DialogoTotalesValores {
 public:
  explicit TotalesAceptados(voucher::FrmMvVentas& w) : w_(w) {}
  void Show() override {
    const vb::Currency total = w_.Totales().mTotal;
    Caja(voucher::CajaTotal::TxtTot_Debitos).SetText(vb::CStr(vb::Variant(total)));
    Caja(voucher::CajaTotal::TxtTot_Cobrado).SetText(QStringLiteral("0"));
    Caja(voucher::CajaTotal::TxtTot_Creditos).SetText(QStringLiteral("0"));
    Asigna(voucher::PropTotales::pTotal, vb::Variant(total));
    Asigna(voucher::PropTotales::pCargoMediosDePago, vb::Variant(false));
    Asigna(voucher::PropTotales::pAcepto, vb::Variant(true));
  }

 private:
  voucher::FrmMvVentas& w_;
};

// A key pressed and released on `destino`, and the events it caused run.
inline void Tecla(QWidget* destino, int tecla) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

// The window active, as the operator finds it when the totals window of a save closed.
inline void Activa(QWidget& w) {
  QApplication::setActiveWindow(&w);
  QApplication::processEvents();
}

// The invoice chosen in the window's voucher-type box; false when the box has none.
inline bool EligeFactura(voucher::FrmMvVentas& w) {
  QComboBox* tipos = ui::ControlDe<QComboBox>(w, QStringLiteral("CmbTC"));
  for (int i = 0; i < tipos->count(); ++i) {
    if (tipos->itemText(i).section(QLatin1Char(' '), -1) == QLatin1String("FC")) {
      tipos->setCurrentIndex(i);
      QApplication::processEvents();
      return true;
    }
  }
  return false;
}

// The totals window of the save command, as the program shows it (AbrePrograma), accepted as it
// comes with its own F2.
inline void AceptaVentanaTotales(ui::OperadorGuionado& operador) {
  operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [](QObject* v) {
    auto* d = qobject_cast<QWidget*>(v);
    d->show();
    Activa(*d);
    QWidget* foco = QApplication::focusWidget();
    Tecla(foco ? foco : d, Qt::Key_F2);
    return 0;
  });
}

// The window's save command gets TotalesAceptados for its totals dialog (a window opened with
// AbreVentana, which has no totals window of its own).
inline void AceptaTotales(voucher::FrmMvVentas& w) {
  voucher::ServiciosTotales::Actual().fabricaDialogo = [&w] { return std::make_shared<TotalesAceptados>(w); };
}

// The save's points as the saves reach them, for the life of the object: the scripts sent (one
// per attempt at the database), the commits, and `alPunto` told each point by name.
class PuntosGrabacion : public voucher::ServiciosGrabacion {
 public:
  PuntosGrabacion() : antes_(voucher::ServiciosGrabacion::Instalar(this)) {}
  ~PuntosGrabacion() override { voucher::ServiciosGrabacion::Instalar(antes_); }
  PuntosGrabacion(const PuntosGrabacion&) = delete;
  PuntosGrabacion& operator=(const PuntosGrabacion&) = delete;
  void Punto(const QString& nombre, QStringList&) override {
    if (nombre == QLatin1String("antes del script")) ++scripts;
    if (nombre == QLatin1String("tras el commit")) ++commits;
    if (alPunto) alPunto(nombre);
  }
  int scripts = 0, commits = 0;
  std::function<void(const QString&)> alPunto;

 private:
  voucher::ServiciosGrabacion* antes_;
};

}  // namespace bench
