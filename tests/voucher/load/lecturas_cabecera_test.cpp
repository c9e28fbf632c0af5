// What the voucher header reads of the database into its values, with no window, on the demo
// company and both engines: the deposit chain and the seller's own sale condition, the configured
// defaults, the applied voucher's fields cleared and its account, the price list's validity and
// the seller's discount limit, the customer's second address, the business unit's group list,
// the account's classification colour, the business unit of a point of sale and the credit limit.
// (The sale condition's days by seller, the counter sale's condition, the proforma's point of
// sale, the voucher type's books and the next customer code are met through the window's tests.)
#include <gmock/gmock.h>

#include <optional>

#include "data/DB_Dll.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/load/CargaSinVentana.h"
#include "voucher/load/LecturasCabecera.h"

namespace {

// The window's part of the port with the source type it shows.
class VentanaCabecera : public qxtest::VentanaGuionada {
 public:
  using VentanaGuionada::VentanaGuionada;
  // Stays empty unless a test sets origen; the applied-voucher test sets it for each case, because
  // the answer of AplicacionValida depends on it.
  QString TipoOrigenMostrado() override { return origen; }
  // Appends instead of keeping the last text, so a test can count how often a balance was shown,
  // as the credit limit test does.
  void MuestraSaldo(const QString& saldo) override { saldos << saldo; }
  QString origen;      // the source type shown (lblTC)
  QStringList saldos;  // the balances shown on the balance button, in order
};

// The fixture has the same name as the class under test. Inside a test body the plain name means
// the fixture, so the static readers are called as voucher::LecturasCabecera.
class LecturasCabecera : public qxtest::CargaSinVentana {
 protected:
  void SetUp() override {
    CargaSinVentana::SetUp();
    cabecera.guardaCampos = true;
  }
  // The key is put in upper case here and in the reader below, so "IdVendedor" and "IDVENDEDOR"
  // reach the same entry whatever spelling a test or the code uses.
  void Campo(const char* dataField, const QString& texto) { cabecera.encabezado.insert(QString::fromLatin1(dataField).toUpper(), texto); }
  // A field that was never written reads as an empty text, so comparing with "" cannot tell a
  // cleared field from an untouched one. Where that matters the tests look at the list of writes
  // in campos instead.
  QString Campo(const char* dataField) const { return cabecera.encabezado.value(QString::fromLatin1(dataField).toUpper()); }

  // Declared before lecturas, which is built with a reference to it; members are constructed in
  // the order of their declaration.
  VentanaCabecera cabecera{cpte};
  voucher::LecturasCabecera lecturas{cpte, cabecera};
};

// CargarDeposito settles two header fields at once, so each case checks both. The table codes are
// right-aligned to four characters: the deposit '  11' is expected in the header as "11", without
// its blanks, while the condition '   3' is expected with them.
TEST_P(LecturasCabecera, TheDepositOfAnEmptyHeaderAndTheSellersOwnSaleCondition) {
  base->Ejecutar(QStringLiteral("UPDATE V_TA_VENDEDORES SET IDDEPOSITO = '  11' WHERE IDVENDEDOR = '   1'"));
  // There is no WHERE, so the result does not depend on which user the session is logged in with.
  base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET IDDEPOSITO = '  12'"));
  // Seller 2 becomes the account's second seller, with condition 3. The cases with seller 1
  // therefore keep the "1" already in the header, and the case with seller 2 takes the "   3".
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET IDVENDEDOR2 = '   2', IDCOND_CPRA_VTA_VDOR2 = '   3' WHERE CODIGO = '2102'"));
  const struct {
    const char* nombre;
    const char* vendedor;
    const char* deposito;  // before
    bool recalculando;
    const char* depositoDespues;
    const char* condicion;  // IDCOND_CPRA_VTA after ("1" before)
  } casos[] = {
      {"the seller's deposit", "1", "", false, "11", "1"},
      {"the user's deposit; the seller's own condition of the account", "2", "", false, "12", "   3"},
      {"a header deposit stays", "1", "5", false, "5", "1"},
      {"nothing while the lines are validated again", "2", "", true, "", "1"},
  };
  // The header outlives a case, so the four fields and the recalculation flag are written again on
  // each pass; otherwise the deposit found by one case would be the header deposit of the next.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Campo("CUENTA", QStringLiteral("2102"));
    Campo("IdVendedor", QString::fromLatin1(c.vendedor));
    Campo("IDDEPOSITO", QString::fromLatin1(c.deposito));
    Campo("IDCOND_CPRA_VTA", QStringLiteral("1"));
    // The last case has the same seller and empty deposit as the second, which gave 12 and "   3";
    // with this flag on, both fields must stay as they were.
    cpte.Comprobante.RecalculandoLineas = c.recalculando;
    lecturas.CargarDeposito();
    EXPECT_EQ(Campo("IDDEPOSITO"), QString::fromLatin1(c.depositoDespues));
    EXPECT_EQ(Campo("IDCOND_CPRA_VTA"), QString::fromLatin1(c.condicion));
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// OtrosDatos runs twice: first for a customer with nothing typed, where the configured price class
// and condition are taken, then for a supplier whose header already holds other values, which must
// stay.
TEST_P(LecturasCabecera, TheConfiguredDefaultsAndTheAppliedVoucherCleared) {
  Clave("ClaseDePrecioDefault", "2");
  Clave("CondicionVentaDefault", "   1");
  lecturas.OtrosDatos();
  EXPECT_EQ(Campo("CLASEPR"), QStringLiteral("2"));
  EXPECT_EQ(Campo("IDCOND_CPRA_VTA"), QStringLiteral("   1"));
  // Each entry of campos is a written field as NAME=value. Joining them lets one search prove that
  // the deposit was not written at all, not even with the same value.
  EXPECT_FALSE(cabecera.campos.join(QLatin1Char('|')).contains(QLatin1String("IDDEPOSITO"))) << "a customer keeps its deposit";

  Campo("CLASEPR", QStringLiteral("4"));
  Campo("IDCOND_CPRA_VTA", QStringLiteral("   2"));
  cpte.Comprobante.EsCuentaProveedor = true;
  // The list keeps growing from call to call, so the writes of the first call are dropped before
  // counting those of the second.
  cabecera.campos.clear();
  lecturas.OtrosDatos();
  EXPECT_EQ(Campo("CLASEPR"), QStringLiteral("4"));
  EXPECT_EQ(Campo("IDCOND_CPRA_VTA"), QStringLiteral("   2"));
  // One entry means the price class and the condition were not even rewritten. It is an ASSERT
  // because the next line reads entry 0.
  ASSERT_EQ(cabecera.campos.size(), 1);
  // Compared by its start alone, since the deposit that follows the equals sign comes from the
  // user's data in the demo company.
  EXPECT_TRUE(cabecera.campos[0].startsWith(QLatin1String("IDDEPOSITO="))) << "a supplier takes the user's deposit";

  cabecera.campos.clear();
  lecturas.BlanqueaAP();
  // The whole list is compared, so the order of the three writes counts too: branch, number,
  // letter.
  EXPECT_EQ(cabecera.campos, (QStringList{QStringLiteral("AP_SUCURSAL="), QStringLiteral("AP_NUMERO="), QStringLiteral("AP_LETRA=")}));
}

TEST_P(LecturasCabecera, TheAppliedVoucherBelongsToTheAccount) {
  // The key is the branch, the number and the letter run together: 0001 + 00000007 + R gives
  // 000100000007R, the same parts the cases put in the AP_ fields below. The row belongs to
  // account 2106.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA) VALUES ('RM', '000100000007R', '2106')"));
  // The account named is 2102, the one typed in the header and not the voucher's own; a single
  // case is refused, so one text is enough.
  const QString aviso = QStringLiteral(
      "EL COMPROBANTE APLICADO RM 000100000007R NO PERTENECE A LA CUENTA 2102\r\nNO SE PUEDE CAMBIAR LA CUENTA\r\n-Para cambiar "
      "la cuenta cancele la carga y vuelva a comenzar.");
  const struct {
    const char* nombre;
    const char* origen;
    const char* numero;  // AP_NUMERO
    const char* cuenta;
    bool valida;
  } casos[] = {
      {"another account", "RM", "00000007", "2102", false},
      {"its account", "RM", "00000007", "2106", true},
      {"an invoice applied: not checked", "FC", "00000007", "2102", true},
      {"nothing applied", "RM", "", "2102", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Drops the messages of the case before, as each case expects either no message or exactly
    // this one.
    puesto.operador.Limpiar();
    cabecera.origen = QString::fromLatin1(c.origen);
    // An empty number blanks the branch and the letter as well, so that case has no part of a key
    // left.
    Campo("AP_SUCURSAL", QString::fromLatin1(*c.numero ? "0001" : ""));
    Campo("AP_NUMERO", QString::fromLatin1(c.numero));
    Campo("AP_LETRA", QString::fromLatin1(*c.numero ? "R" : ""));
    Campo("CUENTA", QString::fromLatin1(c.cuenta));
    cpte.Comprobante.ErrorValidacion = false;
    // An answer is prepared just for the refused case, the one where a message box is expected.
    if (!c.valida) puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("NO PERTENECE A LA CUENTA"));
    EXPECT_EQ(lecturas.AplicacionValida(), c.valida);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, !c.valida);
    if (c.valida) {
      EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
      EXPECT_EQ(Campo("CUENTA"), QString::fromLatin1(c.cuenta));
    } else {
      EXPECT_EQ(puesto.operador.Mensajes(), QStringList{aviso});
      // A refusal does more than return false: the header's account and CuentaValidada are both
      // moved to 2106, so the two agree after it.
      EXPECT_EQ(Campo("CUENTA"), QStringLiteral("2106")) << "the account goes back to the applied voucher's";
      EXPECT_EQ(cpte.Comprobante.CuentaValidada, QStringLiteral("2106"));
    }
  }
}

// Two checks that work on a row already read: ValidaLista takes the price list's row and
// validaDescVendedor the seller's. Each case changes the row in the database first and then opens
// a new recordset, so the call sees the new values.
TEST_P(LecturasCabecera, ThePriceListsValidityAndTheSellersDiscountLimit) {
  const struct {
    const char* nombre;
    const char* desde;  // nullptr: Null
    const char* hasta;
    const char* mensaje;  // "" valid
  } casos[] = {
      {"no dates", nullptr, nullptr, ""},
      {"within", "01/01/2000", "31/12/2098", ""},
      {"not yet", "01/01/2098", nullptr, "Vigencia Desde: 01/01/2098"},
      {"over", "01/01/2000", "31/12/2000", "VigenciaHasta: 31/12/2000"},
  };
  // A missing date has to reach the SQL as a bare NULL; inside quotes it would be a text. Dates go
  // day first, as 31/12/2000 shows.
  const auto fecha = [](const char* f) { return f ? QStringLiteral("'%1'").arg(QString::fromLatin1(f)) : QStringLiteral("NULL"); };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    base->Ejecutar(QStringLiteral("UPDATE V_MA_PRECIOSCAB SET VIGENCIADESDE = %1, VIGENCIAHASTA = %2 WHERE IDLISTA = '   1'")
                       .arg(fecha(c.desde), fecha(c.hasta)));
    ado::Recordset lista;
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(QStringLiteral("SELECT * FROM V_MA_PRECIOSCAB WHERE IDLISTA = '   1'"), lista);
    QString mensaje;
    cpte.Comprobante.ErrorValidacion = false;
    const bool valida = lecturas.ValidaLista(mensaje, lista);
    // The message column also carries the expected result: an empty text means the list is valid.
    // The limits lie in 2000 and 2098, far enough from the present for the day of the run not to
    // matter.
    EXPECT_EQ(valida, !*c.mensaje);
    EXPECT_EQ(cpte.Comprobante.ErrorValidacion, !valida);
    if (*c.mensaje) {
      EXPECT_THAT(mensaje.toStdString(), ::testing::StartsWith("La lista de precios ingresada no esta bajo los periodos de vigencia."));
      // After the general sentence the message must name the limit that failed, start or end, with
      // its date.
      EXPECT_THAT(mensaje.toStdString(), ::testing::HasSubstr(c.mensaje));
    } else {
      EXPECT_TRUE(mensaje.isEmpty());
    }
  }

  // The seller's limit below the sale condition's is the voucher's; with neither, the configured one.
  Clave("MaxDto", "15");
  // The proforma has its own configured maximum, lower than the general one, so that the last case
  // can tell the two apart: 40 comes down to 15 and to 12.
  Clave("MaxDtoProforma", "12");
  const struct {
    const char* nombre;
    const char* dto;  // the seller's DTO_MAXIMO; nullptr: Null
    double condicion;
    bool recalculando;
    const char* tipo;
    double maximo, proforma;  // after (40 and 40 before)
  } limites[] = {
      {"the seller's below the condition's", "5", 10, false, "FC", 5, 5},
      {"the condition's below the seller's", "20", 10, false, "FC", 40, 40},
      {"neither", "0", 0, false, "FC", 15, 40},
      {"no seller's limit", nullptr, 10, false, "FC", 40, 40},
      {"again: at most the configured", nullptr, 10, true, "FP", 15, 12},
  };
  // A seller's 5 under the condition's 10 sets both maxima to 5. A seller's 20 over 10 leaves both
  // at 40. With 0 and 0 the invoice takes the configured 15 and the proforma maximum stays at 40.
  // A Null limit beside a condition of 10 changes nothing on a first pass.
  for (const auto& c : limites) {
    SCOPED_TRACE(c.nombre);
    base->Ejecutar(QStringLiteral("UPDATE V_TA_VENDEDORES SET DTO_MAXIMO = %1 WHERE IDVENDEDOR = '   1'")
                       .arg(c.dto ? QString::fromLatin1(c.dto) : QStringLiteral("NULL")));
    ado::Recordset vendedor;
    ModGlobal::Estado().DbDllPrincipal().AbrirRecordset(QStringLiteral("SELECT * FROM V_TA_VENDEDORES WHERE IDVENDEDOR = '   1'"),
                                                        vendedor);
    cpte.Cabecera.DescuentoMaximoCondicion = vb::Currency(c.condicion);
    // 40 is above every limit in the table, so a maximum that was replaced can be told from one
    // left alone.
    cpte.Cabecera.DescuentoMaximo = vb::Currency(40);
    cpte.Cabecera.DescuentoMaximoProforma = vb::Currency(40);
    cpte.Comprobante.RecalculandoLineas = c.recalculando;
    cabecera.tipo = QString::fromLatin1(c.tipo);
    lecturas.validaDescVendedor(vendedor);
    EXPECT_EQ(cpte.Cabecera.DescuentoMaximo, vb::Currency(c.maximo));
    EXPECT_EQ(cpte.Cabecera.DescuentoMaximoProforma, vb::Currency(c.proforma));
  }
}

// A question is expected for an order, and for an invoice just where CambiarDatosClienteRM is SI.
// Refusing and not being asked both leave the header unwritten, so the messages are compared as
// well as the fields.
TEST_P(LecturasCabecera, TheCustomersSecondAddressIsOffered) {
  const QString pregunta = QStringLiteral(
      "El cliente seleccionado tiene informado mas de un domicilio.\r\n- Original: CORRIENTES 800 - CORDOBA\r\n- Alternativo: COLON "
      "55 - VILLA ALLENDE\r\nPresione SI para usar el domicilio alternativo, o NO para usar el original.");
  const struct {
    const char* nombre;
    const char* tipo;
    const char* cambiar;  // CambiarDatosClienteRM
    int respuesta;        // 0: not asked
  } casos[] = {
      {"an order: asked, refused", "NP", "NO", ui::vbNo},
      {"an order: asked, taken", "NP", "NO", ui::vbYes},
      {"an invoice: not asked", "FC", "NO", 0},
      {"an invoice where the data may change: asked", "FC", "SI", ui::vbYes},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Clave("CambiarDatosClienteRM", c.cambiar);
    cabecera.tipo = QString::fromLatin1(c.tipo);
    cabecera.campos.clear();
    puesto.operador.Limpiar();
    if (c.respuesta) puesto.operador.ResponderMsgBox(c.respuesta, QStringLiteral("mas de un domicilio"));
    QString cuenta = QStringLiteral("2105");
    ado::Recordset cliente;
    // This call fills the customer's row that UsarDomicilioFiscal reads next; without a row the
    // case would prove nothing, hence the ASSERT.
    ASSERT_TRUE(ModGlobal::ExisteCliPro(QStringLiteral("VT_Clientes"), cuenta, &cliente, true, 0));
    lecturas.UsarDomicilioFiscal(cliente);
    EXPECT_EQ(puesto.operador.Mensajes(), c.respuesta ? QStringList{pregunta} : QStringList{});
    // Accepting writes five fields in this fixed order, the postcode, province and telephone among
    // them, so that no part of the first address is left mixed with the second.
    EXPECT_EQ(cabecera.campos, c.respuesta == ui::vbYes ? (QStringList{QStringLiteral("DOMICILIO=COLON 55"), QStringLiteral("CODIGOPOSTAL=5105"),
                                                                      QStringLiteral("LOCALIDAD=VILLA ALLENDE"), QStringLiteral("IDPROVINCIA=4"),
                                                                      QStringLiteral("TELEFONO=03543-43-4343")})
                                                        : QStringList{});
  }
}

TEST_P(LecturasCabecera, TheBusinessUnitsGroupList) {
  ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  // A list from before, so the first check proves that the value is cleared and not just left
  // unset.
  cpte.Inicio.ListaPorGrupo = QStringLiteral("   9");
  lecturas.VerificarListaPorGrupo();
  EXPECT_TRUE(cpte.Inicio.ListaPorGrupo.isEmpty()) << "a unit without a group has no group list";

  base->Ejecutar(QStringLiteral("UPDATE V_TA_UNIDADNEGOCIO SET GRUPO = 'NORTE' WHERE CODIGO = '   1'"));
  lecturas.VerificarListaPorGrupo();
  EXPECT_TRUE(cpte.Inicio.ListaPorGrupo.isEmpty()) << "a group without a list";
  // The group is reached in two steps, unit '   1' to group NORTE and then a price row of NORTE to
  // its list. The list code comes back padded, as it is stored.
  base->Ejecutar(QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, PRECIO, TIPOLISTA, GRUPO) VALUES ('   7', 'X', 1, 'V', 'NORTE')"));
  lecturas.VerificarListaPorGrupo();
  EXPECT_EQ(cpte.Inicio.ListaPorGrupo, QStringLiteral("   7"));
}

TEST_P(LecturasCabecera, TheCreditLimitOfTheAccount) {
  // Customer 2104 of the demo: a limit of 20000 against a balance and pending cheques of 23000.
  Campo("FECHA", QStringLiteral("15/01/2024"));
  // Counts just the messages on exceeded credit, each time from the operator's present list, so it
  // can be called again after more steps.
  const auto avisos = [&] { return puesto.operador.Mensajes().filter(QStringLiteral("Credito Excedido")); };
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Credito Excedido"));
  EXPECT_TRUE(lecturas.CreditoExcedido(QStringLiteral("2104")));
  ASSERT_EQ(avisos().size(), 1);
  EXPECT_THAT(avisos()[0].toStdString(), ::testing::HasSubstr("Limite establecido: 20000"));
  EXPECT_THAT(avisos()[0].toStdString(), ::testing::HasSubstr("Valores pendientes): 23000"));
  EXPECT_TRUE(cpte.Comprobante.CreditoBloqueado);
  EXPECT_EQ(cabecera.saldos.size(), 1) << "the balance read is shown";
  // The block set by the first call is enough for the second to answer true, with no new message
  // and no second answer prepared.
  EXPECT_TRUE(lecturas.CreditoExcedido(QStringLiteral("2104"))) << "latched";
  EXPECT_EQ(avisos().size(), 1) << "and not told again";

  // With the supervisor's key asked for: the approval reason, and the voucher goes on.
  cpte.Comprobante.CreditoBloqueado = false;
  // The block was lifted on the line above, as it would answer true by itself; the balance mark is
  // put back along with it.
  cpte.Comprobante.SaldoObtenido = QStringLiteral("No Obtenido");
  puesto.operador.Limpiar();
  ModGlobal::Estado().PideClaveLimiteCredito = true;
  puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("Credito Excedido"));
  EXPECT_FALSE(lecturas.CreditoExcedido(QStringLiteral("2104")));
  // The setting lives in the global session state, so it is put back at once. The check before it
  // is an EXPECT, which lets this line run even when it fails.
  ModGlobal::Estado().PideClaveLimiteCredito = false;
  EXPECT_EQ(avisos().size(), 1);
  EXPECT_EQ(cpte.Comprobante.MotivosAutorizacion, QStringLiteral("02"));
  EXPECT_FALSE(cpte.Comprobante.CreditoBloqueado);

  // A stored invoice being changed is never checked; an account under its limit passes.
  puesto.operador.Limpiar();
  cpte.Comprobante.SaldoObtenido = QStringLiteral("No Obtenido");
  cpte.Inicio.EsModificacionFacturas = true;
  // The same account that was refused above now passes with no message, so the result comes from
  // the change of a stored invoice and not from the account.
  EXPECT_FALSE(lecturas.CreditoExcedido(QStringLiteral("2104")));
  cpte.Inicio.EsModificacionFacturas = false;
  EXPECT_FALSE(lecturas.CreditoExcedido(QStringLiteral("2102")));
  EXPECT_TRUE(avisos().isEmpty()) << Mensajes();
}

// The account holds '7' and the classification '   7': the colour must be found in spite of the
// padding. It is returned as the stored text, not turned into a number.
TEST_P(LecturasCabecera, TheAccountsClassificationColour) {
  base->Ejecutar(QStringLiteral("INSERT INTO TA_CLASIFICACIONES (CODIGO, DESCRIPCION, COLOR) VALUES ('   7', 'MOROSO', '&H0000FF')"));
  base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET CLASIFICACION = '7' WHERE CODIGO = '2102'"));
  EXPECT_EQ(voucher::LecturasCabecera::ColorClasificacion(QStringLiteral("2102")), QString())
      << "without PintaPorClasificacion nothing is read";
  Clave("PintaPorClasificacion", "SI");
  const struct {
    const char* cuenta;
    const char* color;
  } casos[] = {{"2102", "&H0000FF"}, {"2105", ""}, {"", ""}};
  // An account with no colour to give and an empty account both end in an empty text.
  for (const auto& c : casos) {
    EXPECT_EQ(voucher::LecturasCabecera::ColorClasificacion(QString::fromLatin1(c.cuenta)), QString::fromLatin1(c.color)) << c.cuenta;
  }
}

TEST_P(LecturasCabecera, TheBusinessUnitOfThePointOfSale) {
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Unegocio = '   1' WHERE CODIGO = 'FC'"));
  // The expected description is read from the demo data instead of being written here. The code is
  // trimmed on the SQL side, so its padding does not matter, and a missing value would become an
  // empty text.
  const QString unidad = base->Dato(QStringLiteral("SELECT Descripcion FROM V_TA_UNIDADNEGOCIO WHERE LTRIM(RTRIM(Codigo)) = '1'"))
                             .value_or(vb::Variant(QString()))
                             .AsString();
  const struct {
    const char* nombre;
    const char* letra;
    const char* puntoVenta;
    std::optional<QString> unidad;
  } casos[] = {
      {"the book of letter A at its point of sale", "A", "0001", unidad},
      {"the letter in lower case, with blanks", " a ", "0001", unidad},
      {"no book at that point of sale", "A", "0007", std::nullopt},
      {"a letter that names no column of the books", "Z", "0001", std::nullopt},
      {"a text that is no letter", "A_SUC_DEFAULT = A_SUC_DEFAULT OR 1=1 --", "0001", std::nullopt},
  };
  // The result has two kinds of nothing: no value when no book matches the letter and point of
  // sale, and an empty text when the book is found but its unit has no description. Trimming and
  // upper case apply to the letter, so " a " finds the book of A.
  for (const auto& c : casos) {
    EXPECT_EQ(voucher::LecturasCabecera::UnidadDelPuntoDeVenta(QStringLiteral("FC"), QString::fromLatin1(c.letra),
                                                               QString::fromLatin1(c.puntoVenta)),
              c.unidad)
        << c.nombre;
  }
  // The book of letter A stays the same and just the unit of FC is changed, to one that has no
  // row, so the answer must be an empty text and not the absence of a value.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Unegocio = '  99' WHERE CODIGO = 'FC'"));
  EXPECT_EQ(voucher::LecturasCabecera::UnidadDelPuntoDeVenta(QStringLiteral("FC"), QStringLiteral("A"), QStringLiteral("0001")),
            std::optional<QString>(QString()))
      << "a unit with no row: an empty description";
}

// Runs each test above once per engine in kMotores, so the SQL written in the tests has to be
// valid on all of them.
INSTANTIATE_TEST_SUITE_P(Motores, LecturasCabecera, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
