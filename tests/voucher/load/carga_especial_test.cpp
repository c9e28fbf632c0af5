// The special loaders of other-concept lines and advances with no window, on the demo company and
// both engines (schema/demo/bonos_mutuales.sql, bonos_pendientes.sql, firmas_tareas.sql): the
// customer's mutual-aid items and voucher books, the received bonus coupons by date, the advance
// invoices offered to an invoice, the automatic invoice's pending work and the quantity to
// replenish of an article. The lookups are the program's own, answered by the scripted operator;
// what the window does with a loaded line (its amount entered as typed, the tab shown, the total)
// is recorded by the scripted window part.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "app/lib/Servicios.h"
#include "lookup/widgets/Lib_FrmCons3.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/Clock.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"
#include "voucher/load/CargaSinVentana.h"

namespace {

namespace O = ColConceptos;
using Motor = voucher::MotorCarga;

// A key pressed and released on `destino`, as the operator types it.
void Tecla(QWidget* destino, int tecla, const QString& texto) {
  QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &pulsa);
  QKeyEvent suelta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
  QApplication::sendEvent(destino, &suelta);
  QApplication::processEvents();
}

class CargaEspecial : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    if (HasFatalFailure()) return;
    // The program's lookups and voucher query window; the VAT rates as the window's start-up
    // reads them.
    app::RegistraServicios();
    cpte.Inicio.AlicIvaGeneral = util::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVA"))).ToDouble();
    cpte.Inicio.AlicIvaRecargo = util::TextoAImporte(ModGlobal::Cfg(QStringLiteral("PIVAREC"))).ToDouble();
  }

  // The lookup's list answered by ticking the rows whose `columna` holds one of `claves` and
  // accepting (nullopt: cancelled); what each showing listed is kept in `listas`.
  void Tilda(const char* columna, std::optional<QStringList> claves) {
    const QString titulo = QString::fromLatin1(columna);
    puesto.operador.GuionModal(QStringLiteral("Lib_FrmCons3"), [this, titulo, claves](QObject* v) {
      auto* d = dynamic_cast<lookup::Lib_FrmCons3*>(v);
      if (!d) {
        ADD_FAILURE() << "the choice is not listed in the lookup library's list";
        return 0;
      }
      QStringList listados;
      for (int f = 1; f <= d->ListView1->CantidadFilas(); ++f) {
        const QString clave = d->ValorColumna(f, titulo).trimmed();
        listados << clave;
        if (claves && claves->contains(clave)) d->ListView1->Marcar(f, true);
      }
      listas << listados;
      if (!claves) {
        d->CmdCancelar_Click();
        return 0;
      }
      d->CmdAceptar_Click();
      return 1;
    });
  }
  // The other-concepts rows with a detail: "detail|before VAT|account|col 4|col 5", the amount as
  // a number, the hidden columns trimmed.
  QStringList Conceptos() const {
    QStringList filas;
    const ui::FlexGrid& g = cpte.OtrosConceptos;
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, O::Detalle).trimmed().isEmpty()) continue;
      filas << QStringList{g.TextMatrix(f, O::Detalle),
                           QString::number(util::TextoANumero(vb::Variant(g.TextMatrix(f, O::ImporteSinIVA)))),
                           g.TextMatrix(f, O::Cuenta), g.TextMatrix(f, O::TipoOrigen).trimmed(),
                           g.TextMatrix(f, O::IdBonificacion).trimmed()}
                   .join(QLatin1Char('|'));
    }
    return filas;
  }
  QString Texto(const QString& sql) const {
    const std::optional<vb::Variant> v = base->Dato(sql);
    return v ? vb::Trim(vb::CStr(*v)) : QString();
  }

  QList<QStringList> listas;
};

// ------------------------------------------------------------------ mutual-aid items

// The customer's pending items listed; each ticked one a line of the mutual-aid account marked
// "Mutual" with its id, its amount before VAT for a registered customer and its amount; loading
// them again adds nothing. The lines are written as they are, with no amount entered as typed.
TEST_P(CargaEspecial, MutualAidItemsBecomeLinesOnceEach) {
  ventana.encabezado.insert(QStringLiteral("CUENTA"), QStringLiteral("3102"));
  ventana.encabezado.insert(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  const QString osep = Texto(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE CUENTA = '3102' AND Observaciones = 'Consultas de mayo'"));
  const QString pami = Texto(QStringLiteral("SELECT ID FROM v_mv_mutuales WHERE CUENTA = '3102' AND IdMutual = 'PAMI'"));
  Tilda("ID", QStringList{osep, pami});
  for (int vez = 1; vez <= 2; ++vez) {
    SCOPED_TRACE(vez);
    motor.CargaMutuales();
    ASSERT_EQ(listas.size(), vez) << Mensajes();
    EXPECT_EQ(listas.last(), (QStringList{osep, pami})) << "the customer's pending items only";
    EXPECT_EQ(Conceptos().join(QStringLiteral(" / ")).toStdString(),
              (QStringLiteral("(4.1.1.03) OSEP Consultas de mayo|82.6446|4.1.1.03|Mutual|") + osep +
               QStringLiteral(" / (4.1.1.03) PAMI Practicas de mayo|200|4.1.1.03|Mutual|") + pami)
                  .toStdString());
    EXPECT_EQ(util::TextoANumero(vb::Variant(cpte.OtrosConceptos.TextMatrix(1, O::Importe))), 100);
    EXPECT_EQ(util::TextoANumero(vb::Variant(cpte.OtrosConceptos.TextMatrix(2, O::Importe))), 242);
    EXPECT_EQ(cpte.OtrosConceptos.Rows(), 3) << "no empty row after the items";
    EXPECT_EQ(ventana.solapas, QList<int>(vez, Motor::kSolapaOtrosConceptos));
    EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  }
  EXPECT_TRUE(ventana.importes.isEmpty());
}

// The configured account is checked before any list: missing or unknown, the operator is told.
TEST_P(CargaEspecial, MutualAidItemsNeedAnExistingConfiguredAccount) {
  const struct {
    const char* cuenta;
    const char* aviso;
  } casos[] = {
      {"", "Debe configurar la cuenta para Mutuales a Facturar desde configuracion del sistema"},
      {"9.9.99", "La cuenta configurada 9.9.99 no existe. Debe configurar correctamente la cuenta para Mutuales a Facturar "
                 "desde configuracion del sistema"},
  };
  ventana.encabezado.insert(QStringLiteral("CUENTA"), QStringLiteral("3102"));
  Tilda("ID", QStringList{});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    qxtest::PoneConfiguracion(*base, "CUENTAMUTUALES", c.cuenta);
    ModGlobal::Estado().Reset();
    qxtest::AbreSesionVentas(*base);
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Mutuales a Facturar"));
    motor.CargaMutuales();
    ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
    EXPECT_EQ(puesto.operador.Ultima().prompt.toStdString(), c.aviso);
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Usuario"));
    EXPECT_TRUE(listas.isEmpty());
    EXPECT_TRUE(Conceptos().isEmpty());
  }
}

// ------------------------------------------------------------------ voucher books

// The books chosen (of the invoiceable type; a number of another type, unknown or blank reads nothing)
// become lines in the order read, with the amount before VAT, the credit account and the book,
// each amount entered as typed on its own row, then the voucher's total; nothing chosen that
// exists: no line and no tab.
TEST_P(CargaEspecial, TheChosenBooksBecomeLinesWithTheirAmountsAndBook) {
  const struct {
    const char* elegidos;
    const char* condicion;
    QStringList lineas;
    QStringList importes;
  } casos[] = {
      {"1001,1002", "1",
       {"Por emision Bonos Nro 51 Hasta 100 Fecha: 02/06/2026 $ 24,2 c/u|1000|4.1.01|1|1001",
        "Por emision Bonos Nro 101 Hasta 200 Fecha: 10/06/2026 $ 24,2 c/u|2000|4.1.01|1|1002"},
       {"1=1000,00", "2=2000,00"}},
      {" 1002 , ,9999", "1", {"Por emision Bonos Nro 101 Hasta 200 Fecha: 10/06/2026 $ 24,2 c/u|2000|4.1.01|1|1002"}, {"1=2000,00"}},
      {"3101,9999", "1", {}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elegidos);
    cmn.InicializaGrids(nullptr, nullptr, &cpte.OtrosConceptos, nullptr, nullptr, nullptr, qxtest::MedidaFija(),
                        QStringLiteral("FC"), nullptr);
    ventana.encabezado.insert(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    ventana.solapas.clear();
    ventana.importes.clear();
    ventana.totales = 0;
    motor.CargaBonos(QString::fromLatin1(c.elegidos));
    EXPECT_EQ(Conceptos(), c.lineas);
    EXPECT_EQ(ventana.importes, c.importes);
    EXPECT_EQ(cpte.OtrosConceptos.Rows(), static_cast<int>(c.lineas.size()) + 2) << "the empty last row";
    EXPECT_EQ(ventana.solapas, c.lineas.isEmpty() ? QList<int>() : QList<int>{Motor::kSolapaOtrosConceptos});
    EXPECT_EQ(ventana.totales, c.lineas.isEmpty() ? 0 : 1);
    EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
  }
}

// The notice of pending books: asked only for an account with books pending of any type, true
// on Yes.
TEST_P(CargaEspecial, TheNoticeOfPendingBooksAsksOnlyWhenThereAreSome) {
  const struct {
    const char* cuenta;
    int respuesta;  // 0: not asked
    bool ver;
  } casos[] = {{"2110", ui::vbYes, true}, {"2110", ui::vbNo, false}, {"2102", 0, false}, {"3101", ui::vbYes, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.cuenta);
    puesto.operador.Limpiar();
    if (c.respuesta) puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("Tiene bonos pendientes de facturar"));
    EXPECT_EQ(motor.AvisoBonosPendientes(QString::fromLatin1(c.cuenta)), c.ver);
    if (c.respuesta) {
      ASSERT_EQ(puesto.operador.Mensajes().size(), 1);
      EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Tiene bonos pendientes de facturar.\r\nDesea visualizarlos?"));
      EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Atencion"));
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    }
  }
}

// ------------------------------------------------------------------ received bonus coupons

// The list shows only the dates of coupons received and not yet credited; each ticked date gives
// one line per credit account with its amount before VAT (the consumer final pays the general
// rate) and the coupon reference, its amount entered as typed on its row; the grid ends on its
// first row with an empty row after the lines. Cancelling the list loads nothing.
TEST_P(CargaEspecial, TheReceivedCouponsOfTheTickedDatesBecomeOneLinePerDateAndAccount) {
  ventana.encabezado.insert(QStringLiteral("CONDICIONIVA"), QStringLiteral("3"));
  Tilda("FECHARECEPCION", QStringList{QStringLiteral("12/06/2026"), QStringLiteral("10/06/2026")});
  ASSERT_EQ(motor.CargaBonosRecibidos(), Motor::FinCarga::Cargada) << Mensajes();
  ASSERT_EQ(listas.size(), 1);
  EXPECT_EQ(listas[0], (QStringList{"10/06/2026", "12/06/2026"})) << "received and pending only";
  const QStringList lineas = Conceptos();
  ASSERT_EQ(lineas.size(), 3) << lineas.join(QStringLiteral(" / ")).toStdString();
  // The lines of a date come in the order of the list's dates; within a date, by account.
  QStringList delDia = lineas.mid(0, 2);
  delDia.sort();
  EXPECT_EQ(delDia.join(QStringLiteral(" / ")).toStdString(),
            "Bonos Recepcionados para la Cuenta 4.1.01 en la Fecha: 10/06/2026|200|4.1.01|2|3101|10/06/2026 / "
            "Bonos Recepcionados para la Cuenta 4.1.1.03 en la Fecha: 10/06/2026|50|4.1.1.03|2|3102|10/06/2026");
  EXPECT_EQ(lineas[2].toStdString(),
            "Bonos Recepcionados para la Cuenta 4.1.01 en la Fecha: 12/06/2026|100|4.1.01|2|3101|12/06/2026");
  // Each amount as typed on its own row.
  QStringList importes;
  for (int f = 1; f <= 3; ++f)
    importes << QString::number(f) + QStringLiteral("=") +
                    QString::number(util::TextoANumero(vb::Variant(cpte.OtrosConceptos.TextMatrix(f, O::ImporteSinIVA))));
  EXPECT_EQ(ventana.importes, importes);
  EXPECT_EQ(cpte.OtrosConceptos.Rows(), 5) << "one empty row after the lines";
  EXPECT_EQ(cpte.OtrosConceptos.Row(), 1);
  EXPECT_EQ(ventana.totales, 1);
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();

  listas.clear();
  Tilda("FECHARECEPCION", std::nullopt);
  cmn.InicializaGrids(nullptr, nullptr, &cpte.OtrosConceptos, nullptr, nullptr, nullptr, qxtest::MedidaFija(),
                      QStringLiteral("NC"), nullptr);
  EXPECT_EQ(motor.CargaBonosRecibidos(), Motor::FinCarga::Cancelada);
  EXPECT_EQ(listas.size(), 1);
  EXPECT_TRUE(Conceptos().isEmpty());
}

// ------------------------------------------------------------------ advance invoices

// An invoice to 3103 is told of its advance invoices; the lookup lists the unapplied, not
// annulled ones, and the chosen one's number and amount before VAT (of the invoice, not of the
// debit note of the same number) stay for the save; a cancel leaves the number empty. A customer
// without advances, a voucher other than an invoice, or an advance invoice itself, is not asked.
TEST_P(CargaEspecial, TheAdvanceInvoicesOfTheCustomerAreOfferedAndTheChosenOneKept) {
  const struct {
    const char* que;
    const char* cuenta;
    const char* tipo;
    bool esAnticipo;
    bool elige;
    bool avisa;
    const char* numero;
    double importe;
  } casos[] = {
      {"chosen", "3103", "FC", false, true, true, "000900000103A", 1000},
      {"cancelled", "3103", "FC", false, false, true, "", 0},
      {"no advances", "3102", "FC", false, true, false, "", 0},
      {"a credit note", "3103", "NC", false, true, false, "", 0},
      {"an advance invoice", "3103", "FC", true, true, false, "", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    puesto.operador.Limpiar();
    cpte.Entrega.IdFCAnticipoAplicada.clear();
    cpte.Comprobante.ImporteFCAnticipo.clear();
    cpte.Comprobante.EsFacturaAnticipo = c.esAnticipo;
    ventana.tipo = QString::fromLatin1(c.tipo);
    if (c.avisa) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Facturas de Anticipos sin Aplicar"));
    QStringList listados;
    const bool elige = c.elige;
    puesto.operador.GuionModal(QStringLiteral("FrmConsComprobantes"), [&listados, elige](QObject* v) {
      auto* d = qobject_cast<voucher::FrmConsComprobantes*>(v);
      EXPECT_NE(d, nullptr);
      if (!d) return 0;
      for (int i = 1; i <= d->ListView1->CantidadFilas(); ++i) listados << d->ListView1->Celda(i, 2).trimmed();
      if (!elige) return 0;
      d->show();
      QApplication::setActiveWindow(d);
      d->ListView1->setFocus();
      QApplication::processEvents();
      // Space selects the first row on the list that has the focus, Enter accepts.
      QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : d->ListView1;
      Tecla(foco, Qt::Key_Space, QStringLiteral(" "));
      Tecla(QApplication::focusWidget() ? QApplication::focusWidget() : foco, Qt::Key_Return, QStringLiteral("\r"));
      return d->result();
    });
    motor.ConsultaFCAnticipos(QString::fromLatin1(c.cuenta), cmn);
    if (c.avisa) {
      ASSERT_FALSE(puesto.operador.Mensajes().isEmpty());
      EXPECT_EQ(puesto.operador.Mensajes().first(),
                QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\rSeleccione las que desee aplicar,\r"
                               "para dejarlas pendientes seleccione cancelar..."));
      EXPECT_EQ(listados.size(), 1) << listados.join(QLatin1Char(' ')).toStdString();
    } else {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
      EXPECT_TRUE(listados.isEmpty());
    }
    EXPECT_EQ(cpte.Entrega.IdFCAnticipoAplicada.toStdString(), c.numero);
    EXPECT_EQ(util::TextoAImporte(cpte.Comprobante.ImporteFCAnticipo), vb::Currency::FromDouble(c.importe));
  }
}

// ------------------------------------------------------------------ the automatic invoice's pending work

// The task (90 minutes at 10000 the hour) and the work order of 3145 as lines, each with its
// source, their amounts entered as typed on their rows; a second run adds no source twice. The
// switches decide which sources are read; a range of start dates without the order reads the
// task alone; a fixed description names the order's line.
TEST_P(CargaEspecial, TheAutoInvoicesPendingWorkBecomesLinesOnceEach) {
  const QString tarea = QStringLiteral("INSTALACION (HORA)|15000|||3000900000145X");
  const QString orden = QStringLiteral("MANTENIMIENTO MENSUAL|20000|||OT  000900000147X");
  const struct {
    const char* que;
    bool tareas, ordenes;
    const char* desde;
    const char* hasta;
    const char* fijo;
    QStringList lineas;
  } casos[] = {
      {"both sources", true, true, "01/06/2026", "30/06/2026", "", {tarea, orden}},
      {"no switch", false, false, "", "", "", {}},
      {"the tasks alone", true, false, "", "", "", {tarea}},
      {"an order outside the range", true, true, "01/07/2026", "", "", {tarea}},
      {"the orders with no bounds and a fixed description", false, true, "", "", " TRABAJOS DEL MES ",
       {QStringLiteral("TRABAJOS DEL MES|20000|||OT  000900000147X")}},
  };
  ventana.encabezado.insert(QStringLiteral("CUENTA"), QStringLiteral("3145"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    cmn.InicializaGrids(nullptr, nullptr, &cpte.OtrosConceptos, nullptr, nullptr, nullptr, qxtest::MedidaFija(),
                        QStringLiteral("FC"), nullptr);
    cpte.Cabecera.AutoFacturaAdicionales = c.tareas;
    Motor::TrabajoPendiente trabajo;
    trabajo.ordenes = c.ordenes;
    trabajo.desde = QString::fromLatin1(c.desde);
    trabajo.hasta = QString::fromLatin1(c.hasta);
    trabajo.conceptoFijo = QString::fromLatin1(c.fijo);
    for (int vez = 1; vez <= 2; ++vez) {
      SCOPED_TRACE(vez);
      ventana.importes.clear();
      ventana.solapas.clear();
      motor.CargaAutoFacturaAdicionales(trabajo);
      EXPECT_EQ(Conceptos(), c.lineas);
      if (vez == 1) {
        QStringList importes;
        for (int i = 0; i < c.lineas.size(); ++i)
          importes << QString::number(i + 2) + QStringLiteral("=") + c.lineas[i].section(QLatin1Char('|'), 1, 1);
        EXPECT_EQ(ventana.importes, importes) << "each on a new last row";
      } else {
        EXPECT_TRUE(ventana.importes.isEmpty()) << "no source twice";
      }
      EXPECT_EQ(ventana.solapas.size(), (c.tareas ? 1 : 0) + (c.ordenes && c.lineas.size() > (c.tareas ? 1 : 0) ? 1 : 0))
          << "the tab once for each source that read rows";
    }
  }
  EXPECT_TRUE(puesto.operador.Errores().isEmpty()) << Mensajes();
}

// ------------------------------------------------------------------ reposition

// The quantity to replenish of one article, from the rows of each source, and its information
// row when above 0.
TEST_P(CargaEspecial, TheQuantityToReplenishIsSoldPlusMinimumLessStockOnHandAndPending) {
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDFAMILIA) VALUES ('RX', 'ARTICULO RX', '20')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FINALIZADA) VALUES ('NP', '000100000099X', '2101', 0)"));
  const QString anio = QString::number(vb::Clock::Actual().Now().date().year());
  struct Caso {
    const char* que;
    QString fecha;
    double vendido, stock, pendiente;
    const char* desde;
    const char* hasta;
    double esperado;
  };
  const Caso casos[] = {
      {"sold, minimum, stock and pending", "15/01/2024", 5, 8, 3, nullptr, nullptr, 4},
      {"a negative stock is not subtracted", "15/01/2024", 5, -2, 3, nullptr, nullptr, 12},
      {"nothing sold, nothing pending", "16/01/2024", 0, 8, 0, nullptr, nullptr, 2},
      {"nothing to replenish", "15/01/2024", 0, 12, 0, nullptr, nullptr, -2},
      {"the first day of the season", "01/06/" + anio, 0, 8, 0, "01/06", "31/08", 22},
      {"the day after it", "01/09/" + anio, 0, 8, 0, "01/06", "31/08", 2},
      {"a season across the new year never applies", "05/01/" + anio, 0, 8, 0, "01/12", "28/02", 2},
  };
  ui::FlexGrid informacion;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    base->Ejecutar(QStringLiteral("DELETE FROM STK_MOVDIARIO1 WHERE IDARTICULO = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM V_TA_DEPOSITO_MM WHERE idarticulo = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM STK_SALDOS WHERE IDARTICULO = 'RX'"));
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTEINSUMOS WHERE IDARTICULO = 'RX'"));
    if (c.vendido != 0)
      base->Ejecutar(QStringLiteral("INSERT INTO STK_MOVDIARIO1 (FECHA, IDDEPOSITO, IDARTICULO, Cantidad) VALUES ('15/01/2024', '   1', 'RX', %1)")
                         .arg(-c.vendido));
    base->Ejecutar(QStringLiteral("INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM) "
                                  "VALUES ('RX', '   1', 10, %1, %2, 30)")
                       .arg(c.desde ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.desde)) : QStringLiteral("NULL"),
                            c.hasta ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.hasta)) : QStringLiteral("NULL")));
    base->Ejecutar(QStringLiteral("INSERT INTO STK_SALDOS (IDARTICULO, IDDEPOSITO, CANTIDADUD) VALUES ('RX', '   1', %1)").arg(c.stock));
    if (c.pendiente != 0) {
      // Two lines of the order, and one of another deposit that brings nothing here.
      for (const char* d : {"   1", "   1", "   2"})
        base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, CANTIDAD, CANTIDADAFACTURAR) "
                                      "VALUES ('NP', '000100000099X', 'RX', '%1', 5, %2)")
                           .arg(QString::fromLatin1(d))
                           .arg(c.pendiente / 2));
    }
    Motor::ArmaGrillaReposicion(informacion);
    ASSERT_EQ(informacion.Cols(), 7);
    EXPECT_EQ(informacion.TextMatrix(0, 6), QStringLiteral("A Reponer"));
    const vb::Currency r = Motor::CantidadAReponer(c.fecha, QStringLiteral("   1"), QStringLiteral("RX"), informacion);
    EXPECT_EQ(r.ToDouble(), c.esperado);
    if (c.esperado > 0) {
      ASSERT_EQ(informacion.Rows(), 2);
      QStringList fila;
      for (int col = 0; col < 7; ++col) fila << informacion.TextMatrix(1, col);
      EXPECT_EQ(fila, (QStringList{"RX", "ARTICULO RX", vb::Currency::FromDouble(c.vendido).ToInvariantText(),
                                   c.esperado == 22 ? "30" : "10", vb::Currency::FromDouble(c.stock).ToInvariantText(),
                                   vb::Currency::FromDouble(c.pendiente).ToInvariantText(),
                                   vb::Currency::FromDouble(c.esperado).ToInvariantText()}));
    } else {
      EXPECT_EQ(informacion.Rows(), 1) << "no information row";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CargaEspecial, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
