#pragma once
// The running program on the demo company with the ticket printer of the X and Z closes printing
// into a PDF file, read back as the cashier reads the ticket: the cases of a shop day that end
// with the closes of the workstation's box (Ctrl+Z, "CIERRE Z": the X close, then the Z).
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ProgramaCaja.h"
#include "cash/widgets/FrmSalidaCaja.h"
#include "cash/widgets/frmCierreZVentas.h"
#include "platform/vb/Conversion.h"
#include "printing/impresor_base.h"
#include "printing/widgets/MotorInformesQt.h"
#include "session/widgets/FrmUnegocio.h"
#include "support/MenuDeVentana.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/TotalesEnPantalla.h"
#include "voucher/payment/widgets/FrmCotiz.h"

namespace cajatest {

class CierresPrograma : public qxtest::DemoAMano {
 protected:
  void SetUp() override {
    DemoAMano::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PreparaImpresora();
  }
  // The reports of the program's folder and the ticket printer into `pdf`.
  void PreparaImpresora() {
    const QDir fuente(qxtest::CarpetaInformes());
    for (const QString& n : fuente.entryList({QStringLiteral("*.qxr"), QStringLiteral("*.rpt"), QStringLiteral("*.RPT")}, QDir::Files))
      QFile::copy(fuente.filePath(n), QDir(puesto.CarpetaPrograma()).filePath(n));
    util::ImpresorReportes& impresor = util::ImpresorReportes::Actual();
    impresor.FijaMotor(std::make_shared<printing::MotorInformesQt>());
    pdf = QDir(puesto.CarpetaDatos()).filePath(QStringLiteral("cierre.pdf"));
    impresor.FijaImpresoras({{QStringLiteral("TICKET 80MM"), QStringLiteral("USB001"), pdf}});
    impresor.SetImpresoraNombre(QStringLiteral("TICKET 80MM"));
  }

  // In the totals dialog: the medium `medio` and the amount `importe` typed in the quick-entry
  // boxes, each with Enter.
  static void PagoRapido(voucher::FrmMvVentasTotales* d, const char* medio, const char* importe) {
    d->TxtAux1->setFocus();
    QApplication::processEvents();
    d->TxtAux1->selectAll();
    Escribe(QString::fromLatin1(medio));
    d->TxtAux2->selectAll();
    Escribe(QString::fromLatin1(importe));
  }

  // A cash invoice for the final consumer of `cantidad` of article 1 (121 each), paid as `pagos`
  // (medium and amount typed in the quick-entry boxes of the totals dialog), then F2.
  void Venta(const std::vector<std::pair<const char*, const char*>>& pagos, const char* cantidad = "2") {
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", cantidad}}));
    claveVenta = Clave13();
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
      auto* d = qxtest::TotalesEnPantalla(v);
      for (const auto& [medio, importe] : pagos) PagoRapido(d, medio, importe);
      if (d->isVisible()) Pulsa(Qt::Key_F2);
      return 0;
    });
    Pulsa(Qt::Key_F2);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmMvVentasTotales"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // A cash invoice of 242 for the final consumer (two of article 1) paid with `dolares` typed in
  // the rate window of the medium "US" (the day's rate proposed), then F2.
  void VentaEnDolares(const char* dolares) {
    puesto.operador.GuionModal(QStringLiteral("FrmCotiz"), [&](QObject* o) {
      auto* v = static_cast<payment::FrmCotiz*>(o);
      v->show();
      QApplication::setActiveWindow(v);
      v->TxtCantidad->setFocus();
      QApplication::processEvents();
      Escribe(QString::fromLatin1(dolares));
      Pulsa(Qt::Key_Return, QStringLiteral("\r"));
      return v->result();
    });
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
    ASSERT_NO_FATAL_FAILURE(Graba("US"));
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmCotiz"));
  }

  // Ctrl+P: in "Movimientos de Caja" the operator records a withdrawal, or an income against
  // `contra`, of `importe` on the payment medium `medio` (its account typed over the proposed
  // cash; none: the proposal), each typed with Enter, then F2, and leaves with Esc. The message
  // boxes the window showed are answered as they come and returned.
  QStringList MovimientoTecleado(const char* importe, const char* contra = nullptr, const char* medio = nullptr) {
    puesto.operador.Limpiar();
    puesto.operador.GuionModal(QStringLiteral("FrmSalidaCaja"), [&](QObject* v) {
      auto* f = dynamic_cast<cash::FrmSalidaCaja*>(v);
      if (!f) return 0;
      f->show();
      QApplication::setActiveWindow(f);
      fechaMovimiento = f->Campo(QStringLiteral("Fecha"))->text();
      const auto teclea = [](QLineEdit* c, const char* texto) {
        c->setFocus();
        QApplication::processEvents();
        c->selectAll();
        Escribe(QString::fromLatin1(texto));
      };
      if (contra) {
        f->CmbTipo->setFocus();
        QApplication::processEvents();
        Pulsa(Qt::Key_Down);
        teclea(f->Campo(QStringLiteral("CuentaContra")), contra);
      }
      if (medio) teclea(f->Campo(QStringLiteral("Cuenta")), medio);
      rotuloMedio = f->lblcuenta->text();
      teclea(f->Campo(QStringLiteral("Importe")), importe);
      Pulsa(Qt::Key_F2);
      Pulsa(Qt::Key_Escape);
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_P, Qt::ControlModifier);
    puesto.operador.QuitarGuionModal(QStringLiteral("FrmSalidaCaja"));
    QStringList avisos;
    for (const auto& c : puesto.operador.Mostradas(ui::OperadorGuionado::Tipo::MsgBox)) avisos << c.prompt;
    puesto.operador.Limpiar();
    return avisos;
  }
  // The same, recorded without a word.
  void Movimiento(const char* importe, const char* contra = nullptr, const char* medio = nullptr) {
    const QStringList avisos = MovimientoTecleado(importe, contra, medio);
    EXPECT_TRUE(avisos.isEmpty()) << avisos.join(QStringLiteral(" | ")).toStdString();
  }

  // "Operaciones", "Cambiar Unidad de Negocio": the unit picked again from its list (which brings
  // every box of the unit), the box `caja` chosen with the arrows, "Siguiente".
  void CambiaACaja(const char* caja) {
    puesto.operador.GuionModal(session::FrmUnegocio::kNombre, [&](QObject* v) {
      return Modal(v, QStringLiteral("unidad"), [&] {
        auto* d = static_cast<session::FrmUnegocio*>(v);
        d->cboUNegocio->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        Pulsa(Qt::Key_F4);
        if (d->cboUNegocio->view()->isVisible()) Tecla(d->cboUNegocio->view(), Qt::Key_Return, QStringLiteral("\r"));
        d->cboCaja->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        for (int i = 0; i < d->cboCaja->count() && vb::Trim(d->cboCaja->currentText().left(4)) != QLatin1String(caja); ++i)
          Pulsa(Qt::Key_Down);
        d->cmdSiguiente->setFocus();
        Pulsa(Qt::Key_Space, QStringLiteral(" "));
      });
    });
    QApplication::setActiveWindow(w.get());
    qxtest::ItemMenu(*w, QStringLiteral("Mnu_CambiarUnidadNegocio"))->trigger();
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    puesto.operador.QuitarGuionModal(session::FrmUnegocio::kNombre);
    ASSERT_EQ(vb::Trim(ModGlobal::Estado().CajaActual), QString::fromLatin1(caja)) << Mensajes();
    puesto.operador.Limpiar();
  }

  // The day's operating date taken from the menu, as the cashier does when the program starts
  // (the server's own day may be another).
  void DelDia() {
    ASSERT_NO_FATAL_FAILURE(cajatest::FechaOperativaPorMenu(*w, puesto.operador, kDia));
    puesto.operador.Limpiar();
  }

  // Ctrl+Z: in "CIERRE Z" the X close printed on the ticket printer (its text kept), then the Z.
  void Cierres() {
    ui::TerminacionDePrueba fin(false);
    puesto.operador.GuionModal(QStringLiteral("frmCierreZVentas"), [&](QObject* v) {
      auto* z = dynamic_cast<cash::frmCierreZVentas*>(v);
      if (!z) return 0;
      z->show();
      QApplication::setActiveWindow(z);
      z->cmdCierreX->setFocus();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      LeeTicket(ticketX);
      QFile::remove(pdf);
      z->CmdImprimir->setFocus();
      Pulsa(Qt::Key_Space, QStringLiteral(" "));
      return 0;
    });
    QApplication::setActiveWindow(w.get());
    TeclaVentana(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fin.Veces(), 1) << Mensajes();
    LeeTicket(ticketZ);
  }
  // The ticket printed last, read back with pdftotext, its blanks run together ("" when none).
  void LeeTicket(QString& destino) const {
    destino.clear();
    if (!QFile::exists(pdf)) return;
    QX_TEXTO_PDF(texto, pdf);
    destino = texto.simplified();
  }
  // The close row of box `caja` (its stored 4-character code) for `fecha`, column by column.
  double Cierre(const char* columna, const QString& fecha, const char* caja = "   1") const {
    return Numero(QStringLiteral("SELECT %1 FROM V_MV_CIERRECAJA WHERE IdCaja = '%3' AND FechaOperativa = '%2'")
                      .arg(QLatin1String(columna), fecha, QLatin1String(caja)));
  }

  // An amount as the print rows carry it ("434", "-15,5").
  static QString Importe(double v) { return vb::CStr(vb::Variant(vb::Currency::FromDouble(v))); }

  const QString kDia = QStringLiteral("15/06/2026");
  QString pdf, ticketX, ticketZ, fechaMovimiento;
  QString rotuloMedio;  // what the movement window showed beside its payment medium
  QString claveVenta;   // the key of the last sale of Venta
};

}  // namespace cajatest
