// Lines and payments as the counter clerk types them on the running program and the demo company,
// on both engines: a line of an article in its own unit stores one base unit per unit whatever
// quantity is typed over it, typed or reloaded for a correction; the payment tab of the totals
// dialog takes a debit card and cash typed in its quick-entry boxes, shows what is still missing
// and the change, and the receipt records each medium (the cash less the change given back).
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/ui/widgets/FlexGridView.h"
#include "platform/ui/widgets/SSTab.h"
#include "platform/util/Valores.h"
#include "support/ClicGrilla.h"
#include "support/ControlesVentana.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/TotalesEnPantalla.h"
#include "voucher/payment/ModMediosDePago.h"
#include "voucher/payment/widgets/FrmMvVentasTotales.h"

namespace {

class CobroLineas : public qxtest::DemoAMano {
 protected:
  // The quantity of the stored lines of invoice `clave` of article 1, and how many of them store
  // other than one base unit per unit (EQUIV_UDBASE).
  std::string Equivalencias(const QString& clave) const {
    QStringList l;
    const double cantidad = Numero(QStringLiteral("SELECT SUM(CANTIDAD) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                                  "AND IDARTICULO = '                        1'")
                                       .arg(clave));
    const long distintos = Cuenta(QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' "
                                                 "AND IDARTICULO = '                        1' AND EQUIV_UDBASE <> 1")
                                      .arg(clave));
    l << QStringLiteral("cantidad %1").arg(cantidad) << QStringLiteral("otras %1").arg(distintos);
    return l.join(QLatin1Char(' ')).toStdString();
  }
  static voucher::FrmMvVentasTotales* Muestra(QObject* v) { return qxtest::TotalesEnPantalla(v); }
  // The global discount `porcentaje` typed over the one proposed, with Enter.
  static void DescuentoGlobal(voucher::FrmMvVentasTotales& d, const char* porcentaje) {
    QLineEdit* c = d.Campo(QStringLiteral("PorcentDescuento"));
    c->setFocus();
    QApplication::processEvents();
    c->selectAll();
    Escribe(QString::fromLatin1(porcentaje));
  }
  // F2 on the dialog, which accepts and closes it.
  void Acepta(voucher::FrmMvVentasTotales& d) {
    if (d.isVisible()) Pulsa(Qt::Key_F2);
    EXPECT_FALSE(d.isVisible()) << Mensajes();
  }
  // F2 on the voucher, its totals dialog worked by the script in place; saved without a notice.
  void GrabaSinAvisos() {
    Pulsa(Qt::Key_F2);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  }
  // The payment rows of the dialog, as "code amount".
  static QStringList FilasPago(const voucher::FrmMvVentasTotales& d) {
    QStringList l;
    for (int i = 1; i < d.MSFlexGrid2->Rows(); ++i) {
      const QString c = d.MSFlexGrid2->TextMatrix(i, ModMediosDePago::Cpte).trimmed();
      if (c.isEmpty()) continue;
      l << c + QLatin1Char(' ') + QString::number(util::TextoAImporte(d.MSFlexGrid2->TextMatrix(i, ModMediosDePago::Importe)).ToDouble());
    }
    return l;
  }
  // The net debit of the receipt's journal on `cuenta`.
  double NetoRecibo(const char* cuenta) const {
    const QString donde = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND CUENTA = '%1'")
                              .arg(QLatin1String(cuenta));
    return Numero(QStringLiteral("SELECT SUM(IMPORTE)") + donde + QStringLiteral(" AND [DEBE-HABER] = 'D'")) -
           Numero(QStringLiteral("SELECT SUM(IMPORTE)") + donde + QStringLiteral(" AND [DEBE-HABER] = 'H'"));
  }
};

// Two units of article 1 typed over the one its code proposes: the line stores 2 units and one
// base unit per unit; reloaded in the correction mode with 3 typed over it, it stores 3 and one
// base unit per unit again.
TEST_P(CobroLineas, ALineInItsOwnUnitStoresOneBaseUnitPerUnitTypedOrReloaded) {
  const QString clave = Guarda("FC", {{"1", "2"}});
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Equivalencias(clave), "cantidad 2 otras 0");
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionFacturas;"));
  const QString logReinicio = puesto.LogErrores();
  ASSERT_NO_FATAL_FAILURE(TecleaGuardado("FC", clave));
  ASSERT_EQ(Lineas(), QStringList{"1 2"}) << Mensajes();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "3"));
  // The correction keeps its number, and tells no number.
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes() << " | " << dialogo.join(" / ").toStdString();
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{});
  EXPECT_EQ(Equivalencias(clave), "cantidad 3 otras 0");
  EXPECT_EQ(puesto.LogErrores().toStdString(), logReinicio.toStdString()) << "no error logged";
}

// A cash invoice of 242 for the final consumer: 100 by debit card (TD) typed in the quick-entry
// boxes leaves 142 missing; 200 in cash (EF) then gives 58 of change, which the dialog enters as
// a cash row of its own. F2 saves it: the receipt takes 100 on the debit card's account and 142
// on the cash account.
TEST_P(CobroLineas, ACardAndCashOverShowTheShortfallThenTheChangeAndTheReceiptKeepsEachMedium) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  QStringList visto;
  QStringList filas;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = Muestra(v);
    EXPECT_EQ(d->SSTab1->Tab(), 1) << "a cash sale opens on the payment tab";
    const auto paga = [&](const char* medio, const char* importe) {
      d->TxtAux1->setFocus();
      QApplication::processEvents();
      d->TxtAux1->selectAll();
      Escribe(QString::fromLatin1(medio));
      EXPECT_EQ(QApplication::focusWidget(), d->TxtAux2) << medio << " " << Mensajes();
      d->TxtAux2->selectAll();
      Escribe(QString::fromLatin1(importe));
      visto << d->lblVuelto->text().simplified();
    };
    paga("TD", "100");
    paga("EF", "200");
    filas = FilasPago(*d);
    Pulsa(Qt::Key_F2);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(GrabaSinAvisos());
  EXPECT_EQ(visto, (QStringList{"Faltante: 142,00", "Su vuelto: 58,00"}));
  EXPECT_EQ(filas, (QStringList{"TD 100", "EF 200", "EF -58"}));
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000002B", "1.3.0000", 242));
  ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", "000100000001B", "1.3.0000", 242));
  EXPECT_DOUBLE_EQ(NetoRecibo("1.1.06"), 100);
  EXPECT_DOUBLE_EQ(NetoRecibo("1.1.01"), 142);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// An invoice A of 2102 on account by a clerk who may give discounts, the company giving them by
// article too ("V_DescuentoPorArticulos"): 2 of article 1 (100 before
// VAT, 21 %) with 10 % typed in the line's discount cell, 1 of article 5 (5000 before VAT,
// 10.5 %); in the totals dialog 10 % of global discount typed over the one proposed, then F2. The line stores its discount and its total after it;
// the header stores the global discount, the amount before VAT and the VAT of each rate on what
// is left after it, and the total the dialog showed.
TEST_P(CobroLineas, ALineDiscountAndAGlobalDiscountAreStoredAsTheDialogShowsThem) {
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                "('DATOS', 'V_DescuentoPorArticulos', 'SI', '', 0)"));
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  const QString logReinicio = puesto.LogErrores();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"5", "1"}}));
  TecleaCelda(1, ColArticulos::PorcDto, "10");
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  EXPECT_EQ(util::TextoAImporte(w->MSFlexGrid2->TextMatrix(1, ColArticulos::Total)).ToDouble(), 180);
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "5.742,80");
  const QString clave = Clave13();
  QString total;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = Muestra(v);
    DescuentoGlobal(*d, "10");
    total = d->Campo(QStringLiteral("TOTAL"))->text();
    Acepta(*d);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(GrabaSinAvisos());
  EXPECT_EQ(total.toStdString(), "5.168,52");
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", qPrintable(clave), "2102", 5168.52));
  const QString cabecera = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  EXPECT_DOUBLE_EQ(Numero("SELECT PorcDescuento1" + cabecera), 10);
  EXPECT_DOUBLE_EQ(Numero("SELECT ImpDescuento1" + cabecera), 518);
  EXPECT_DOUBLE_EQ(Numero("SELECT NetoGravado" + cabecera), 4662);
  EXPECT_DOUBLE_EQ(Numero("SELECT ImporteIVA" + cabecera), 34.02);
  EXPECT_DOUBLE_EQ(Numero("SELECT ImporteIVA2" + cabecera), 472.5);
  const QString linea = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1' AND IDARTICULO = "
                                       "'                        1'")
                            .arg(clave);
  EXPECT_DOUBLE_EQ(Numero("SELECT PorcDto" + linea), 10);
  EXPECT_DOUBLE_EQ(Numero("SELECT Total" + linea), 180);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logReinicio.toStdString()) << "no error logged";
}

// A cash invoice of 242 for the final consumer paid by a third-party cheque typed in the payment
// grid: a click on the first row's code cell, then each cell typed with Enter (the medium CH, the
// bank 17, the series, the number, the due date, the amount), each Enter leaving the editor and
// the next cell's typing replacing what that cell showed (the amount's "0,00"); the clearing,
// opened with Enter and left blank with Enter, takes its default of 48 hours. F2 accepts it
// without another box, and the receipt takes the cheque on the cheques' account with its bank,
// number and due date.
TEST_P(CobroLineas, AChequeTypedCellByCellInThePaymentGridIsTakenWithItsData) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "1.3.0000", {{"1", "2"}}));
  QStringList celdas;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = Muestra(v);
    qxtest::ClicCelda(d->VistaMSFlexGrid2, 1, ModMediosDePago::Cpte);
    for (const char* texto : {"CH", "17", "A", "123", "30/06/2026", "242", "", ""}) Escribe(QString::fromLatin1(texto));
    for (int c = 0; c <= 8; ++c) celdas << d->MSFlexGrid2->TextMatrix(1, c).trimmed();
    celdas << d->lblVuelto->text().simplified();
    Acepta(*d);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(GrabaSinAvisos());
  EXPECT_EQ(celdas.join(QLatin1Char('|')).toStdString(),
            "CH|CHEQUES DE TERCEROS|17|BANCO BBVA|A|123|30/06/2026|242,00|48|Su vuelto: 0");
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", "000100000002B", "1.3.0000", 242));
  ASSERT_NO_FATAL_FAILURE(Guardado("CBCT", "000100000001B", "1.3.0000", 242));
  EXPECT_DOUBLE_EQ(NetoRecibo("1.1.03"), 242);
  const QString cheque = QStringLiteral(" FROM MV_ASIENTOS WHERE TC = 'CBCT' AND NUMERO = '00000001' AND LETRA = 'B' AND "
                                        "CUENTA = '1.1.03'");
  EXPECT_EQ(Texto("SELECT NroComprobanteBancario" + cheque), QStringLiteral("A-123"));
  EXPECT_EQ(Texto("SELECT IdBanco" + cheque), QStringLiteral("17"));
  EXPECT_EQ(Texto("SELECT Vencimiento" + cheque).left(10), QStringLiteral("30/06/2026"));
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// Two lines typed (2 of article 1, 1 of article 5): the status bar counts 2 items and 3 units; a
// click on the control-totals tab shows the article section's lines and quantity and their
// breakdown by category; back on the articles' tab the status bar shows the first row's article
// and its stock.
TEST_P(CobroLineas, TheStatusBarAndTheControlTotalsCountTheLinesTyped) {
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", "2"}, {"5", "1"}}));
  auto* pestanas = qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"));
  pestanas->setCurrentIndex(3);  // a click on the control totals' tab
  QApplication::processEvents();
  EXPECT_EQ(w->StatBPuerto().PanelText(2).toStdString(), "Items:  2");
  EXPECT_EQ(w->StatBPuerto().PanelText(3).toStdString(), "Uds: 3");
  QStringList control;
  const ui::FlexGrid& totales = *qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4"));
  for (int f = 1; f < totales.Rows(); ++f) {
    control << totales.TextMatrix(f, 0).trimmed() + QLatin1Char('|') + totales.TextMatrix(f, 1).trimmed() + QLatin1Char('|') +
                   totales.TextMatrix(f, 2).trimmed();
  }
  // The sections of the visible tabs, the articles broken down by category (every line has one:
  // the breakdown still opens with the row of none, without a quantity), and the closing row.
  EXPECT_EQ(control.join(QStringLiteral(" / ")).toStdString(),
            "Servicios|0|0:0 / Articulos|2|3 / -|| / 1-TINTAS Y CARTUCHOS||3 / Otros Conceptos|0| / ||");
  pestanas->setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(w->StatBPuerto().PanelText(4).toStdString(), "1 - CARTUCHO TINTA NEGRA");
  QString stock;
  for (int p = 1; p <= w->StatBPuerto().Count(); ++p) {
    if (w->StatBPuerto().PanelKey(p).compare(QLatin1String("Stock"), Qt::CaseInsensitive) == 0) stock = w->StatBPuerto().PanelText(p);
  }
  EXPECT_EQ(stock.toStdString(), "Stock: 120");
}

// F2's checks of the whole voucher that the clerk meets on an invoice of 2102 (a registered
// customer, letter A) typed with one line of article 1: the letter typed over as B, the number
// typed as 0, and, for a clerk who may sell negative quantities, a total below zero. Each is
// refused with its message, the totals dialog is not shown and nothing is stored.
TEST_P(CobroLineas, F2RefusesAWrongLetterANumberOfZeroAndANegativeTotal) {
  struct Caso {
    const char* nombre;
    const char* cantidad;
    const char* campo;  // the header box typed over (nullptr: none)
    const char* texto;
    const char* mensaje;
  };
  const Caso casos[] = {
      {"letter B for a registered customer", "1", "LETRA", "B",
       "LA LETRA DEL COMPROBANTE NO ES COMPATIBLE CON LA CONDICION DE IVA, VALIDE LA CUENTA, DEBE SER LETRA A"},
      {"number 0", "1", "NUMERO", "0", "Debe informar el numero del Comprobante!"},
      {"a negative total", "-1", nullptr, nullptr, "El total del comprobante no puede ser inferior a 0"},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_CantidadNegativa = 1 WHERE NOMBRE = 'MOSTRADOR'"));
    // The program started by the clerk with that right (started again on the first company).
    if (w) {
      ASSERT_NO_FATAL_FAILURE(Reinicia());
    } else {
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"1", c.cantidad}}));
    if (c.campo) {
      QLineEdit* caja = w->CampoEncabezado(QString::fromLatin1(c.campo));
      caja->setFocus();
      QApplication::processEvents();
      caja->selectAll();
      Escribe(QString::fromLatin1(c.texto));
    }
    bool dialogo = false;
    puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject*) {
      dialogo = true;
      return 0;
    });
    puesto.operador.Limpiar();
    const QString facturas = QStringLiteral("SELECT COUNT(*) FROM V_MV_CPTE WHERE TC = 'FC'");
    const long antes = Cuenta(facturas);
    TeclaVentana(Qt::Key_F2);
    EXPECT_THAT(Mensajes(), ::testing::HasSubstr(c.mensaje));
    EXPECT_FALSE(dialogo) << "the totals dialog is not shown";
    EXPECT_EQ(Cuenta(facturas), antes) << "nothing stored";
  }
}

// A company that is an agent of both perceptions ("AGENTEDERETENCION", "AGENTEDERETENCIONGAN")
// and a customer whose card names the IVA perception 1 and the gross-income perception 2 (3 %
// each, the second above 500): an invoice of 10 of article 3 (30000 before VAT) shows 38100 with
// 900 of each; 10 % of global discount typed in the totals dialog brings both down to 810 and the
// total to 34290, which F2 stores.
TEST_P(CobroLineas, TheCustomersPerceptionsAreChargedAndFollowTheGlobalDiscount) {
  for (const char* clave : {"AGENTEDERETENCION", "AGENTEDERETENCIONGAN"}) {
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE GRUPO = 'DATOS' AND CLAVE = '%1'").arg(QLatin1String(clave)));
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '%1', 'SI', '', 0)")
                       .arg(QLatin1String(clave)));
  }
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTAS SET RETIVA_IDRETENCION = '   1' WHERE CODIGO = '2102'"));
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET RETIBR_IDRETENCION = '   2' WHERE CODIGO = '2102'"));
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET V_Descuentos = 1 WHERE NOMBRE = 'MOSTRADOR'"));
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  const QString logReinicio = puesto.LogErrores();
  ASSERT_NO_FATAL_FAILURE(Comprobante("FC", "2102", {{"3", "10"}}));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString(), "38.100,00");
  const QString clave = Clave13();
  QStringList visto;
  puesto.operador.GuionModal(QStringLiteral("FrmMvVentasTotales"), [&](QObject* v) {
    auto* d = Muestra(v);
    const auto cajas = [&] {
      visto << d->Campo(QStringLiteral("PercepIVA"))->text() + QLatin1Char(' ') + d->Campo(QStringLiteral("PercepIb"))->text() +
                   QLatin1Char(' ') + d->Campo(QStringLiteral("TOTAL"))->text();
    };
    cajas();
    DescuentoGlobal(*d, "10");
    cajas();
    Acepta(*d);
    return 0;
  });
  ASSERT_NO_FATAL_FAILURE(GrabaSinAvisos());
  EXPECT_EQ(visto.join(QStringLiteral(" / ")).toStdString(), "900,00 900,00 38.100,00 / 810,00 810,00 34.290,00");
  ASSERT_NO_FATAL_FAILURE(Guardado("FC", qPrintable(clave), "2102", 34290));
  const QString cabecera = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
  EXPECT_DOUBLE_EQ(Numero("SELECT RETIVA_Importe" + cabecera), 810);
  EXPECT_DOUBLE_EQ(Numero("SELECT RETIBR_Importe" + cabecera), 810);
  EXPECT_EQ(puesto.LogErrores().toStdString(), logReinicio.toStdString()) << "no error logged";
}

// Article 4 (4000 before VAT) marked as exempt by law in its master ("EXENTO LEY"): the final
// consumer's line carries no VAT; the registered customer 2102's line does, unless the
// configuration names his account ("IVACERO_2102"). The line stores its exemption and the
// voucher its untaxed amount.
TEST_P(CobroLineas, AnArticleExemptByLawIsSoldWithoutVatToTheConditionsTheRuleNames) {
  struct Caso {
    const char* nombre;
    const char* cuenta;
    const char* medio;  // how the totals dialog pays it (nullptr: on account)
    bool ivaCero;       // the configuration names the account
    double total;
    bool exento;
  };
  const Caso casos[] = {
      {"the final consumer", "1.3.0000", "EF", false, 4000, true},
      {"a registered customer", "2102", nullptr, false, 4840, false},
      {"a registered customer the configuration names", "2102", nullptr, true, 4000, true},
  };
  bool primero = true;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    OtroCaso(primero);
    base->Ejecutar(QStringLiteral("UPDATE V_MA_ARTICULOS SET PROCEDENCIA = 'EXENTO LEY' WHERE IDARTICULO = '                        4'"));
    if (c.ivaCero) {
      base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                    "('DATOS', 'IVACERO_2102', '', '', 0)"));
    }
    if (w) {
      ASSERT_NO_FATAL_FAILURE(Reinicia());
    } else {
      ASSERT_NO_FATAL_FAILURE(Arranca());
    }
    ASSERT_NO_FATAL_FAILURE(Comprobante("FC", c.cuenta, {{"4", "1"}}));
    const QString clave = Clave13();
    ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    ASSERT_NO_FATAL_FAILURE(Guardado("FC", qPrintable(clave), c.cuenta, c.total));
    const QString linea = QStringLiteral(" FROM V_MV_CPTEINSUMOS WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
    EXPECT_EQ(Numero("SELECT COUNT(*)" + linea + " AND EXENTO = 1"), c.exento ? 1 : 0);
    const QString cabecera = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(clave);
    EXPECT_DOUBLE_EQ(Numero("SELECT ImporteIVA" + cabecera), c.exento ? 0 : 840);
    EXPECT_DOUBLE_EQ(Numero("SELECT NetoNoGravado" + cabecera), c.exento ? 4000 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, CobroLineas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
