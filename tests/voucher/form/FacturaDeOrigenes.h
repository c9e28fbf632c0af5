#pragma once
// The fixture of the tests that invoice delivery notes, orders and budgets in the program as a
// user starts it on the demo company: the operator types and saves a delivery note for the demo
// customer 2102, opens an invoice, loads its sources with the loading keys (the program's own
// voucher query window, or the consolidated tick list), edits the loaded quantities in the grid
// and saves with F2; what the sources owe is read from the stored vouchers.
#include <QApplication>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/util/Valores.h"
#include "session/ModGlobal.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace qxtest {

class FacturaDeOrigenes : public DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each case starts the program with its keys

  // F2 on a voucher that takes an order in part: the save asks whether to finalise the order and
  // the operator answers `respuesta` (No keeps it open); nothing else is told.
  void GrabaPreguntandoPedido(int respuesta = ui::vbNo) {
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(respuesta, QStringLiteral("Desea Finalizar la Nota de Pedido?"));
    PulsaGrabar();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the order's finalisation is asked " << Mensajes();
    EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    puesto.operador.Limpiar();
  }
  // A delivery note for 2102 typed and saved; its key.
  QString Remito(std::initializer_list<std::pair<const char*, const char*>> lineas) {
    Comprobante("RM", "2102", lineas);
    const QString clave = Clave13();
    Graba();
    return clave;
  }
  // A new voucher of type `tc` for 2102, its header entered up to the lines.
  void Nuevo(const char* tc) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, "2102", {});
  }
  // What the order pending view says order `np` still waits for, as "article pending".
  QStringList EsperaPedido(const QString& np) const {
    return Filas(QStringLiteral("SELECT IDARTICULO, PENDIENTE FROM VT_V_MV_INSUMOS_NPPENDIENTEud WHERE TC = 'NP' AND "
                                "IDCOMPROBANTE = '%1' ORDER BY IDARTICULO")
                     .arg(np),
                 QStringLiteral(" "));
  }
  // A new invoice for `cuenta`, its header entered up to the lines.
  void Factura(const char* cuenta = "2102") {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante("FC", cuenta, {});
  }
  // The loading key `tecla` at the window (F8 delivery notes, F9 orders, F12 budgets); the
  // operator walks down to `clave` in the query window and takes it with Space and Enter, or
  // leaves with Esc when it is not listed. Whether it was listed.
  bool EligeCon(int tecla, const QString& clave) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    return EligeSiListado(puesto, *w, [this, tecla] { TeclaVentana(tecla); }, clave);
  }
  bool EligeConF8(const QString& clave) { return EligeCon(Qt::Key_F8, clave); }
  // F8 answered Yes to the consolidated question: the tick list's keys are kept in `listados`
  // and the rows of `claves` ticked and accepted.
  void TildaConF8(const QStringList& claves) {
    puesto.operador.ResponderMsgBox(ui::vbYes, QStringLiteral("Desea realizar una consulta de remitos consolidados?"));
    TildaEnLista(puesto, claves, listados);
    Pulsa8();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
    puesto.operador.Limpiar();
  }
  void Pulsa8() {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(Qt::Key_F8);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
  }
  // The rows the load offers something of (a quantity above 0), as "code quantity".
  QStringList Pendientes() const {
    QStringList l;
    for (const QString& linea : Lineas())
      if (linea.section(QLatin1Char(' '), 1).toDouble() > 0) l << linea;
    return l;
  }
  // A new invoice for 2102 from note `rm` of articles 1 ×1, 2 ×2 and 3 ×3 on a form of two lines,
  // chosen with F8: it loads the first two lines with the notice of the invoices the whole note
  // needs; the invoice's key in `fc`.
  void PrimeraHojaDe(const QString& rm, QString& fc) {
    ASSERT_NO_FATAL_FAILURE(Factura());
    ASSERT_TRUE(EligeConF8(rm)) << Mensajes();
    EXPECT_EQ(Lineas().join(" ; ").toStdString(), "1 1 ; 2 2");
    EXPECT_EQ(Mensajes(), "Recuerde que para facturar este pedido completo necesita 2 Hojas (El sistema tiene configurado 2 por hoja)");
    fc = Clave13();
    puesto.operador.Limpiar();
  }
  // A new invoice for the demo's 3061, its account typed.
  void Cliente3061() {
    QApplication::setActiveWindow(w.get());
    ASSERT_NO_FATAL_FAILURE(EligeTipo(*w, "FC"));
    Cliente(QStringLiteral("3061"));
    puesto.operador.Limpiar();
  }

  // What the standing vouchers took of article `articulo` of source `tc` `id`.
  double AplicadoDe(const char* tc, const QString& id, const char* articulo) const {
    return Numero(QStringLiteral("SELECT CantidadAplicada FROM VT_V_MV_INSUMOS_APLICACION WHERE TCO_ORIGEN = '%1' AND "
                                 "IDCOMPROBANTEORIGEN = '%2' AND IDARTICULO = '%3'")
                      .arg(QLatin1String(tc), id, QString::fromLatin1(articulo).rightJustified(25)));
  }
  double FinalizadoDe(const char* tc, const QString& id) const {
    return Numero(QStringLiteral("SELECT FINALIZADA FROM V_MV_CPTE WHERE TC = '%1' AND IDCOMPROBANTE = '%2'").arg(QLatin1String(tc), id));
  }
  // The rows of a query on the program's connection, each as its trimmed values joined by `entre`.
  QStringList Filas(const QString& sql, const QString& entre = QStringLiteral("|")) const {
    QStringList filas;
    data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
    ado::Recordset rs;
    db.AbrirRecordset(sql, rs);
    for (; rs.State() != ado::adStateClosed && !rs.Eof(); rs.MoveNext()) {
      QStringList f;
      for (int i = 0; i < rs.Fields().Count(); ++i) f << vb::Trim(util::TextoCampo(rs.Fields(i).Value()));
      filas << f.join(entre);
    }
    db.CierraRecordset(rs);
    return filas;
  }
  // The article lines of the stored voucher `tc` `id`, as "article unit quantity coefficient" (a
  // line in another unit than its article's base unit stores its unit's coefficient in
  // CANTIDADUD).
  QStringList Guardadas(const char* tc, const QString& id) const {
    return Filas(QStringLiteral("SELECT IDARTICULO, IDUNIDAD, CANTIDAD, CANTIDADUD FROM V_MV_CPTEINSUMOS WHERE TC = '%1' AND "
                                "IDCOMPROBANTE = '%2' ORDER BY SECUENCIA")
                     .arg(QLatin1String(tc), id),
                 QStringLiteral(" "));
  }
  // Every source line of the company (delivery notes, orders, budgets) that the standing vouchers
  // made from it took more of than it held, as "type key article held taken".
  QStringList SobreAplicados() const {
    return Filas(QStringLiteral(
                     "SELECT I.TC, I.IDCOMPROBANTE, I.IDARTICULO, SUM(ABS(I.CANTIDAD)) AS TENIA, MAX(ABS(A.CantidadAplicada)) AS TOMADO "
                     "FROM V_MV_CPTEINSUMOS I INNER JOIN VT_V_MV_INSUMOS_APLICACION A ON A.TCO_ORIGEN = I.TC AND "
                     "A.IDCOMPROBANTEORIGEN = I.IDCOMPROBANTE AND A.IDARTICULO = I.IDARTICULO WHERE I.TC IN ('RM', 'NP', 'PR') "
                     "GROUP BY I.TC, I.IDCOMPROBANTE, I.IDARTICULO HAVING MAX(ABS(A.CantidadAplicada)) > SUM(ABS(I.CANTIDAD))"),
                 QStringLiteral(" "));
  }

  QStringList listados;  // the keys the tick list offered
};

}  // namespace qxtest
