// The header's rules in the voucher window on the demo company, both engines: the voucher types
// that take stock out, the classification colour of the account, the sale condition allowed to the
// seller, the cash or current-account choice of the point of sale, the motive and price-list
// branches, the second header stage and the applied-voucher branches.
#include <gmock/gmock.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include "platform/vb/Strings.h"
#include "support/ControlesVentana.h"
#include "session/Configuracion.h"
#include "support/Base.h"
#include "lookup/widgets/Pantallas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/MenuOpcionesGuionado.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/FrmMvVentas.h"
#include "voucher/form/widgets/encabezado/FrmMvVentas_Clave.h"
#include "voucher/load/LecturasCabecera.h"

namespace {

// One field validated with a value: the message expected ("" = accepted).
struct CasoCampo {
  const char* campo;
  const char* valor;
  const char* mensaje;
};

// The tests write header fields and call their validation directly, with no keyboard or focus
// involved. A test keeps one window from start to end, so whatever one case leaves in the fields
// is the starting point of the next.
class CabeceraReglas : public qxtest::VentanaDemo {
 protected:
  // Adds a setting row and never replaces one, so a test that sets the same key again deletes the
  // old row first. Key and value are joined into the SQL text as they are, so neither may hold a
  // quote.
  void Cfg(const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '") +
                   QString::fromLatin1(clave) + QStringLiteral("', '") + QString::fromLatin1(valor) +
                   QStringLiteral("', '', 0)"));
    // The session caches settings. Emptying the cache lets the next read see the new row, and also
    // any DELETE the test ran just before this call.
    session::EstadoConfiguracion::Actual().Cache.Vaciar();
  }
  // Validates one header field holding `texto`; the message shown ("" when none).
  QString Valida(const char* dataField, const QString& texto) {
    // Earlier messages are dropped so that the returned text belongs to this validation alone.
    puesto.operador.Limpiar();
    QLineEdit* campo = w->Campo(QString::fromLatin1(dataField));
    EXPECT_NE(campo, nullptr) << dataField;
    // A function that returns a value cannot use ASSERT_NE, so an unknown field is reported by the
    // EXPECT above and left here before the pointer is used.
    if (!campo) return QString();
    campo->setText(texto);
    w->CampoValida(campo);
    // Several messages come back joined by a bar, so a test that compares the whole result also
    // proves that exactly one message was shown.
    return puesto.operador.Mensajes().join(QStringLiteral(" | "));
  }
  // Each case refused with a message that holds its text (letter case and runs of blanks aside),
  // or accepted.
  void Comprueba(std::initializer_list<CasoCampo> casos) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.campo) + "=" + c.valor);
      const QString mensajes = Valida(c.campo, QString::fromLatin1(c.valor));
      const QString esperado = QString::fromLatin1(c.mensaje);
      // A refused case has to raise the flag and show the text. An accepted case is judged by the
      // flag alone, and a message shown along with it does not fail the case.
      EXPECT_EQ(w->Comprobante.ErrorValidacion, !esperado.isEmpty()) << mensajes.toStdString();
      if (!esperado.isEmpty()) {
        // The simplified() call turns a line break into one blank, so an expected text holding
        // "\r\n" matches across the message's own line break.
        EXPECT_THAT(mensajes.simplified().toUpper().toStdString(),
                    ::testing::HasSubstr(esperado.simplified().toUpper().toStdString()));
      }
    }
  }
  // Leaves the type combo with a single entry, which Qt makes the current one when it is added to
  // an empty combo. The code goes at the end of the entry's text, behind thirty blanks.
  void TipoComprobante(const char* codigo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(QStringLiteral("Comprobante") + QString(30, QLatin1Char(' ')) + QString::fromLatin1(codigo));
  }
};

// Unapplied NC, NCFP and NP take nothing out, while the other unapplied types here do. For an FC
// applied to an RM the setting decides: with "NO" the invoice takes the stock out, with "SI" it
// does not. The same "SI" does not stop a TK applied to an NP.
TEST_P(CabeceraReglas, TheVoucherTypesThatTakeStockOut) {
  const struct {
    const char* tc;
    const char* base;
    bool aplicado;
    const char* origen;
    bool descargaRemitos;
    bool egreso;
  } casos[] = {
      {"RM", "RM", false, "", false, true},     {"ND", "ND", false, "", false, true},
      {"FP", "FP", false, "", false, true},     {"NCFP", "NCFP", false, "", false, false},
      {"NC", "NC", false, "", false, false},    {"NP", "NP", false, "", false, false},
      {"PR", "PR", false, "", false, true},     {"FC", "FC", false, "", false, true},
      {"fc ", "FC", true, "RM", false, true},   {"FC", "FC", true, "RM", true, false},
      {"TK", "TK", true, "NP", true, true},     {"TKFC", "TKFC", true, "OT", false, false},
      {"FC", "FC", false, "OT", false, true},   {"FC", "ND", true, "OT", false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " from " + c.origen);
    // The combo gets the base type while the case's own code goes straight into the call. The two
    // differ in the last row, FC over ND, and in the "fc " row, which tries lower case and a
    // trailing blank.
    TipoComprobante(c.base);
    // The number is emptied for unapplied cases because the window still holds the one from the
    // case before. Whether the applied key is empty is what the third argument below reports.
    w->PoneCampo(QStringLiteral("AP_NUMERO"), c.aplicado ? QStringLiteral("00000012") : QString());
    qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QString::fromLatin1(c.origen));
    // Without this DELETE the table would hold one row of the same key for each case already run.
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DescargaStockRemitos'"));
    Cfg("DescargaStockRemitos", c.descargaRemitos ? "SI" : "NO");
    EXPECT_EQ(voucher::cabecera::EsEgresoStock(QString::fromLatin1(c.tc), w->FNTC(), !voucher::ClaveAplicadaDelEncabezado(*w).Vacia(),
                                              qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text()), c.egreso);
  }
}

TEST_P(CabeceraReglas, TheClassificationColourOfTheAccount) {
  // The classification's code is stored padded to four characters while the account names it as a
  // bare "7", so the colour is found only if the lookup allows for the padding.
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, COLOR) VALUES ('   7', 'MOROSO', '&H0000FF')"));
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET CLASIFICACION = '7' WHERE CODIGO = '2102'"));
  QString color;
  w->Clasifica(QStringLiteral("2102"), color);
  EXPECT_EQ(color, QStringLiteral("&H8000000F")) << "without PintaPorClasificacion the band keeps the window's colour";

  Cfg("PintaPorClasificacion", "SI");
  // Cleared so that the answer of the call before cannot satisfy the next expectation.
  color.clear();
  w->Clasifica(QStringLiteral("2102"), color);
  EXPECT_EQ(color, QStringLiteral("&H0000FF"));
  // In &H0000FF the last byte is red: blue 00, green 00, red FF. Read as ordinary RGB the same
  // digits would paint the label blue.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblClasificacion"))->palette().color(QPalette::Window), QColor(255, 0, 0)) << "VB colours are &HBBGGRR";

  color.clear();
  w->Clasifica(QStringLiteral("2105"), color);  // no classification
  EXPECT_EQ(color, QStringLiteral("&H8000000F"));
  // A marker text shows that the variable is not written at all, which an empty string could not
  // tell apart from being cleared.
  color = QStringLiteral("sin tocar");
  w->Clasifica(QString(), color);
  EXPECT_EQ(color, QStringLiteral("sin tocar")) << "no account: nothing done";
}

TEST_P(CabeceraReglas, TheSaleConditionMayNotExceedTheDaysTheSellerIsAllowed) {
  EscribeCuenta(QStringLiteral("2102"));
  // The account names two sellers, each with a condition of its own: seller 1 has condition 1, of
  // 0 days, and seller 2 has condition 2, of 30 days. The limit therefore depends on which seller
  // the voucher carries.
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET IDVENDEDOR = '   1', IDCOND_CPRA_VTA = '   1', IDVENDEDOR2 = '   2', "
                                "IDCOND_CPRA_VTA_VDOR2 = '   2' WHERE CODIGO = '2102'"));
  // With condition 2 typed, seller 1 gives 30 over 0 and is refused, while seller 2 gives 30
  // against 30 and passes, so equal days are accepted.
  const struct {
    bool diasSegunCV;
    const char* vendedor;
    const char* condicion;
    bool valida;
  } casos[] = {
      {false, "1", "2", true},  // the rule is off
      {true, "1", "2", false},  // 30 days over the 0 of seller 1's condition
      {true, "1", "1", true},   {true, "2", "2", true},  // the second seller's own condition
      {true, "", "2", true},    {true, "9", "2", true},  // no seller, or one the account does not name
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.vendedor) + "/" + c.condicion);
    base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DiasSegunCV'"));
    Cfg("DiasSegunCV", c.diasSegunCV ? "SI" : "NO");
    w->PoneCampo(QStringLiteral("IdVendedor"), QString::fromLatin1(c.vendedor));
    w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QString::fromLatin1(c.condicion));
    puesto.operador.Limpiar();
    // Called directly, without the field's validation, so the message checked below is the rule's
    // own and not the text of the sale-condition branch.
    EXPECT_EQ(w->LecturasDeCabecera().CondicionVendedorValido(), c.valida);
    if (!c.valida) {
      // The figure quoted is the limit, the 0 days of seller 1's condition, and not the 30 days of
      // the condition typed.
      EXPECT_EQ(puesto.operador.Ultima().prompt,
                QStringLiteral("La cantidad de dias informados en la condicion de venta, no pueden superar los 0 dias, "
                               "segun ficha del cliente"));
    }
  }
  // In the sale-condition branch the refusal has the branch's own text.
  base->Ejecutar(QStringLiteral("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'DiasSegunCV'"));
  Cfg("DiasSegunCV", "SI");
  w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("1"));
  EXPECT_THAT(Valida("IDCOND_CPRA_VTA", QStringLiteral("2")).toStdString(), ::testing::HasSubstr("Error en Condicion de Venta"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
}

TEST_P(CabeceraReglas, ThePointOfSaleAsksForCashOrCurrentAccount) {
  // The lookup library's windows, as the program registers them.
  lookup::InstalaConsultas();
  qxtest::MenuOpcionesGuionado menu;
  menu.Guion(puesto.operador);
  w->Comprobante.EsModoTrabajoTPV = true;
  // The option carries a trailing blank because the menu's text has one before each bar.
  menu.opcion = QStringLiteral("C U E N T A   C O R R I E N T E ");
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  w->PoneCampo(QStringLiteral("IDCOND_CPRA_VTA"), QStringLiteral("1"));
  // Starts as a cash sale so that the false expected after the choice proves a change.
  w->Comprobante.VentaContado = true;
  w->LecturasDeCabecera().ConfirmaCondicionVenta();
  // Asserted, since the next line reads the first recorded menu.
  ASSERT_EQ(menu.menus.size(), 1);
  EXPECT_EQ(menu.menus[0], QStringLiteral("CONDICION DE VENTA: C O N T A D O |C U E N T A   C O R R I E N T E |Cancelar"));
  // The voucher went in with condition 1, so the choice has replaced the condition as well as the
  // cash flag. The code is trimmed before it is compared.
  EXPECT_EQ(vb::Trim(Campo("IDCOND_CPRA_VTA")), QStringLiteral("2")) << "the shortest condition with days";
  EXPECT_FALSE(w->Comprobante.VentaContado);

  menu.opcion = QStringLiteral("C O N T A D O ");
  w->LecturasDeCabecera().ConfirmaCondicionVenta();
  EXPECT_TRUE(w->Comprobante.VentaContado);

  // Both rounds rely on the cash choice made just above: the flag is true on entry and has to stay
  // so.
  for (const char* opcion : {"Cancelar", ""}) {
    SCOPED_TRACE(opcion);
    menu.opcion = QString::fromLatin1(opcion);
    w->LecturasDeCabecera().ConfirmaCondicionVenta();
    EXPECT_TRUE(w->Comprobante.VentaContado) << "a cancel, or the menu closed without a choice, changes nothing";
  }

  // No question for the final consumer, another type or outside the point of sale.
  menu.menus.clear();
  // Three calls follow, each with one reason not to ask. The account and the type are put back
  // before the next reason is set, so no call is silent because of an earlier one. One check at
  // the end covers all three.
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("1.3.0000"));
  w->LecturasDeCabecera().ConfirmaCondicionVenta();
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
  TipoComprobante("NC");
  w->LecturasDeCabecera().ConfirmaCondicionVenta();
  TipoComprobante("FC");
  w->Comprobante.EsModoTrabajoTPV = false;
  w->LecturasDeCabecera().ConfirmaCondicionVenta();
  EXPECT_TRUE(menu.menus.isEmpty());
}

TEST_P(CabeceraReglas, TheMotiveAndPriceListBranchesRefuseWithTheirTexts) {
  EscribeCuenta(QStringLiteral("2102"));
  // The cases below judge the shared validation flag, so the account has to be accepted before
  // they start.
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << puesto.operador.Mensajes().join(" | ").toStdString();
  // Motive 9 exists but has no accounts, which separates its refusal from that of motive 7, which
  // does not exist.
  base->Ejecutar(QStringLiteral("INSERT INTO V_TA_MOTIVOVTA (IDMOTIVOVTA, DESCRIPCION) VALUES ('   9', 'SIN CUENTAS')"));
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOSCAB (IDLISTA, NOMBRE, TIPOLISTA, VIGENCIADESDE, VIGENCIAHASTA) VALUES "
                                "('   8', 'LISTA VENCIDA', 'V', '01/01/2020', '31/12/2020')"));
  Comprueba({
      {"IdMotivoVta", "1", ""},
      {"IdMotivoVta", "7", "El Codigo informado para el Campo: IdMotivoVta no existe"},
      {"IdMotivoVta", "9", "No se han informado Cuentas para asignar al Motivo de Venta especificado"},
      {"IdMotivoVta", "", "Debe Informar el Motivo de Venta o el Codigo de Imputacion"},
      {"IDLISTA", "1", ""},
      {"IDLISTA", "3", "La Lista de precios informada no existe!!!"},  // a purchase list
      {"IDLISTA", "77", "La Lista de precios informada no existe!!!"},
      {"IDLISTA", "8", "La lista de precios ingresada no esta bajo los periodos de vigencia.\r\nVigencia Desde: 01/01/2020"},
      {"DOCUMENTOTIPO", "99", "El Codigo informado para el Campo: DOCUMENTOTIPO no existe"},
      {"IdDeposito", "5", "El Codigo informado para el Campo: IDDEPOSITO no existe"},
  });
  // An empty list is refused only where the list is required.
  EXPECT_FALSE(Valida("IDLISTA", QString()).contains(QLatin1String("obligatorio")));
  // The value and the field are those of the check before; the requirement is the one thing that
  // changes.
  w->Inicio.ListaObligatorio = true;
  EXPECT_THAT(Valida("IDLISTA", QString()).toStdString(), ::testing::HasSubstr("El campo lista de precios es obligatorio!"));
}

TEST_P(CabeceraReglas, TheSecondStageChecksTheImputationClassDocumentAndSeller) {
  EscribeCuenta(QStringLiteral("2102"));
  base->Ejecutar(QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, CODIGOOPCIONAL, TITULO) VALUES "
                                "('4.1.02', 'INTERESES', 'INTERESES GANADOS', 'INT', 0)"));
  // The two document numbers differ in the check digit. With the CUIT weights 5, 4, 3, 2, 7, 6, 5,
  // 4, 3, 2 the first ten digits add up to 123; 123 mod 11 is 2, and 11 - 2 gives 9, so the number
  // ending in 8 is refused.
  Comprueba({
      {"CodigoImputacion", "4.1.01", ""},
      {"CodigoImputacion", "INT", ""},  // by its optional code
      {"CodigoImputacion", "9.9.99", "Codigo de Cuenta Inexistente"},
      {"CodigoImputacion", "1.3", "Codigo de Cuenta no Imputable"},
      {"CodigoImputacion", "2102", "La cuenta no debe ser de un Cliente, Proveedor o de Bancos"},
      {"CodigoImputacion", "1.1.01", "La cuenta no debe ser utilizada como medios de pago"},
      {"CLASEPR", "9", "La Clase de Precio Informada es Incorrecta"},
      {"CLASEPR", "0", ""},
      {"DOCUMENTONUMERO", "30708112238", "Numero de CUIT/CUIL incorrecto!"},
      {"DOCUMENTONUMERO", "30708112239", ""},
      {"IdVendedor", "7", "El Vendedor Informado no existe"},
      {"IdVendedor", "2", ""},
  });
  // The last imputation case was refused, yet its text is still in the field: a refusal raises the
  // flag and does not empty what was typed.
  EXPECT_EQ(Campo("CodigoImputacion"), QStringLiteral("1.1.01"));
  Valida("CodigoImputacion", QStringLiteral("INT"));
  EXPECT_EQ(Campo("CodigoImputacion"), QStringLiteral("4.1.02")) << "the optional code becomes the code";
  // The label shows DESCRIPCION, not RAZON_SOCIAL; the row inserted above gives them different
  // texts so that they can be told apart.
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblImputacion"))->text(), QStringLiteral("INTERESES GANADOS"));
  Valida("CLASEPR", QStringLiteral("0"));
  EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("LblClase"))->text(), QStringLiteral("Costo"));
}

TEST_P(CabeceraReglas, TheAppliedVoucherIsPaddedAndANoteChecksTheInvoiceItApplies) {
  EscribeCuenta(QStringLiteral("2102"));
  // The branch is filled to four digits and the number to eight, the widths in which the key is
  // looked up further down.
  Valida("AP_SUCURSAL", QStringLiteral("3"));
  EXPECT_EQ(Campo("AP_SUCURSAL"), QStringLiteral("0003"));
  Valida("AP_NUMERO", QStringLiteral("12"));
  EXPECT_EQ(Campo("AP_NUMERO"), QStringLiteral("00000012"));

  // An invoice applies nothing to check; a credit note checks the invoice: none of that key,
  // then the demo's invoice 0001-00000002 A, of another customer.
  EXPECT_TRUE(Valida("AP_LETRA", QStringLiteral("A")).isEmpty());
  // The key 0003-00000012 A is accepted here and refused a few lines below, once the voucher is a
  // note.
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  TipoComprobante("NC");
  // The label names the type of the applied voucher, here the invoice that the credit note refers
  // to.
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("FC"));
  EXPECT_EQ(Valida("AP_LETRA", QStringLiteral("A")).toStdString(), "La Factura Informada no Existe!!!");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  // These fields are written without validating them. The check of the whole key runs from the
  // letter, which is validated next.
  w->PoneCampo(QStringLiteral("AP_SUCURSAL"), QStringLiteral("0001"));
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("00000002"));
  EXPECT_EQ(Valida("AP_LETRA", QStringLiteral("A")).toStdString(), "La Factura informada no pertenece al Cliente Informado");
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);

  // A note without an applied number: the three fields are emptied.
  w->PoneCampo(QStringLiteral("AP_NUMERO"), QStringLiteral("0"));
  Valida("AP_LETRA", QStringLiteral("A"));
  EXPECT_TRUE(Campo("AP_SUCURSAL").isEmpty());
  EXPECT_TRUE(Campo("AP_LETRA").isEmpty());
}

// Runs every TEST_P above once for each engine in kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, CabeceraReglas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
