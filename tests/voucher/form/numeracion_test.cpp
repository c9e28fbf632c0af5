// The number of the voucher being entered on the demo company, on both engines: the letter from
// the VAT conditions and the type's letters, internal vouchers at 9999, a taken number moved past
// the highest stored one, the editability of the key, the deposit of an empty header and the
// widths of the key; the points of sale of proformas and electronic vouchers; the offer to move a
// stored voucher out of the way of the electronic service's number; the reload of a stored header.
#include <gmock/gmock.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "app/lib/ServiciosMaestros.h"
#include "support/ControlesVentana.h"
#include "data/DB_Dll.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/OperadorGuionado.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/ModGlobal.h"
#include "voucher/form/servicios/ServiciosValidacion.h"
#include "support/ServiciosCargaFalsos.h"
#include "voucher/engine/ServiciosCarga.h"
#include "voucher/engine/ast.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/load/LecturasCabecera.h"

// Texts print as texts in the failures of this file.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace qxtest {
namespace {

using ui::OperadorGuionado;

// The renumbering window: the moves asked of it.
class RenumeraFalso : public voucher::ServiciosValidacion {
 public:
  // Keeps each request as one text, type|branch, number and letter run together>new branch, so FC
  // 0003 00001234 A going to 1003 is kept as "FC|000300001234A>1003". It answers true, so the
  // window takes the move as done, while nothing changes in the database.
  bool GeneraFacturaEnBaseAOtra(const QString& tc, const QString& sucursal, const QString& numero, const QString& letra,
                                const QString& sucursalNueva) override {
    movidos << tc + QLatin1Char('|') + sucursal + numero + letra + QLatin1Char('>') + sucursalNueva;
    return true;
  }
  // Grows with each call and is not emptied here: a test that loops over cases clears it before
  // each one.
  QStringList movidos;
};

// Fixture for the tests below: the demo window plus a recording renumbering service and the
// stored-voucher loader. Both are installed in program-wide slots, so what SetUp puts there
// TearDown has to take out again, or the next test would start with it.
class Numeracion : public VentanaDemo {
 protected:
  void SetUp() override {
    // Installed before the base set-up, so the double is already in place while the window is
    // being prepared. Instalar hands back the service that was there, which TearDown restores.
    antes = voucher::ServiciosValidacion::Instalar(&renumera);
    VentanaDemo::SetUp();
    // A fatal failure or a skip in the base set-up returns only from that function. Without this
    // check the lines below would go on and use a window and a database that may not exist.
    if (IsSkipped() || HasFailure()) return;
    // The stored-voucher loader as the program registers it (the stock side's unit check faked).
    app::RegistraServiciosMaestros();
    // These two assignments come after the registration, so they are the ones that stand when a
    // test runs.
    voucher::ServiciosCarga::Actual().letras = ast::LetrasDelModulo();
    voucher::ServiciosCarga::Actual().stock = std::make_shared<StockDePrueba>();
    // Each entry is the text shown and the code, parted by a bar. Tipo finds a type by its code in
    // this list, so a test that needs another type has to have it added here.
    for (const char* tipo : {"Remito|RM", "Remito Oficial|RM-O", "Remito Contado|RM-C", "Factura Proforma|FP", "Ticket Factura|TKFC",
                             "Factura Electronica|EFC", "Factura de Credito Electronica|EFCE", "Factura Exportacion|EEFC"}) {
      const QStringList p = QString::fromLatin1(tipo).split(QLatin1Char('|'));
      qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(p[0], p[1]));
    }
    // Drops the boxes shown during the set-up, so that the tests that count boxes or expect none
    // see only their own.
    puesto.operador.Limpiar();
  }
  void TearDown() override {
    // The loader's services go first, then the window, and the previous validation service comes
    // back last, so the double stays installed while the base tears down. It must be put back
    // here, because the installed pointer leads to a member that dies with the fixture.
    voucher::ServiciosCarga::Actual().Reset();
    VentanaDemo::TearDown();
    voucher::ServiciosValidacion::Instalar(antes);
  }
  // Chooses the first entry with this code and runs the type's own routine, then drops the
  // messages that this raised. FAIL returns only from this helper: the calling test goes on with
  // the type it had.
  void Tipo(const char* codigo) {
    for (int i = 0; i < qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->count(); ++i) {
      if (voucher::CodigoDeEntrada(qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->itemText(i)) == QLatin1String(codigo)) {
        qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(i);
        // The choice takes its full effect here: ChoosingAnElectronicTypeNumbersItAtItsPointOfSale
        // reads the key right after Tipo and makes no numbering call of its own.
        w->FNTC();
        puesto.operador.Limpiar();
        return;
      }
    }
    FAIL() << "no type " << codigo;
  }
  // Writes the three parts as they are given, with no padding, so callers pass full widths: four
  // digits, eight digits and the letter.
  void Clave(const char* sucursal, const char* numero, const char* letra) {
    w->PoneCampo(QStringLiteral("SUCURSAL"), QString::fromLatin1(sucursal));
    w->PoneCampo(QStringLiteral("NUMERO"), QString::fromLatin1(numero));
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(letra));
  }
  // The dashes keep the three boxes apart in a comparison, so a part of the wrong width shows up
  // as such and cannot be made good by its neighbour.
  QString ClaveHeader() const { return Campo("SUCURSAL") + QLatin1Char('-') + Campo("NUMERO") + QLatin1Char('-') + Campo("LETRA"); }
  // The three boxes of the key must be enabled or disabled together. A box that differs is
  // reported as a failure, and the result is still the state of the point of sale.
  bool Editable() const {
    const bool s = w->Campo(QStringLiteral("SUCURSAL"))->isEnabled();
    EXPECT_EQ(s, w->Campo(QStringLiteral("NUMERO"))->isEnabled());
    EXPECT_EQ(s, w->Campo(QStringLiteral("LETRA"))->isEnabled());
    return s;
  }
  // Stores a bare header of account 1002. The id is the 13-character key: point of sale, number
  // and letter, so "000300001234B" is 0003, 00001234, B.
  void Cpte(const char* tc, const char* id) {
    base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, NOMBRE) VALUES ('%1', '%2', '1002', "
                                  "'05/03/2026', 'CLIENTE DE PRUEBA')")
                       .arg(QString::fromLatin1(tc), QString::fromLatin1(id)));
  }
  // Saves a setting through the program's own routine and not by SQL. An empty value is how the
  // tests switch a setting off.
  static void Cfg(const char* clave, const char* valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromLatin1(valor)));
  }

  RenumeraFalso renumera;
  // The service found by SetUp, kept only to be put back.
  voucher::ServiciosValidacion* antes = nullptr;
};

// ---- letter, point of sale and number ---------------------------------------------------------

TEST_P(Numeracion, TheLetterFollowsTheVatConditionsAndTheLettersOfTheType) {
  // One book per type: its letters are the type's.
  base->Ejecutar(QStringLiteral("DELETE FROM V_TA_CPTE WHERE CODIGO = 'FC' AND TALONARIO = 2"));
  // Each letter gets a different last number (M 3, X 6, R 9), so the number in the header shows
  // which letter's counter was read. The number is taken as it stands, not raised by one: letter M
  // gives 00000003.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET M_SUC_DEFAULT = '0001', M_NRO_DESDE = 1, M_NRO_HASTA = 99999999, "
                                "M_ULTIMO_NRO = 3, X_SUC_DEFAULT = '0001', X_NRO_DESDE = 1, X_NRO_HASTA = 99999999, "
                                "X_ULTIMO_NRO = 6, R_SUC_DEFAULT = '0001', R_NRO_DESDE = 1, R_NRO_HASTA = 99999999, "
                                "R_ULTIMO_NRO = 9 WHERE CODIGO IN ('FC', 'RM') AND TALONARIO = 1"));
  struct Caso {
    const char* tipo;
    const char* letras;     // LETRAS of the type's first book (nullptr: Null)
    const char* condicion;  // the customer's VAT condition
    const char* letra;
    const char* numero;
  } casos[] = {
      {"FC", "ABC", "7", "A", "00000004"},  // 7 gives "E", which the list does not hold: its first letter
      {"FC", "B", "1", "B", "00000002"},    // a single letter is the letter
      {"FC", "BM", "1", "M", "00000003"},   // "A" without "A" in the list but with "M"
      {"FC", "AB", "3", "B", "00000002"},
      {"RM", nullptr, "1", "X", "00000006"},   // no letters: "X"
      {"RM-O", "XR", "1", "R", "00000009"},     // transport delivery notes: "R"
  };
  // The cases share one window, so each one sets again whatever it depends on: the letters, the
  // type, the VAT condition and the point of sale.
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + (c.letras ? c.letras : "null") + " " + c.condicion);
    // The first two characters pick the row, so RM-O changes the letters of RM, whose book it
    // uses. Null goes in without quotes, since a quoted NULL would be a text with four letters.
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET LETRAS = %1 WHERE CODIGO = '%2' AND TALONARIO = 1")
                       .arg(c.letras ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.letras)) : QStringLiteral("NULL"),
                            QString::fromLatin1(c.tipo).left(2)));
    Tipo(c.tipo);
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    // Emptied so that the expected 0001 has to come from the numbering and cannot be left over
    // from the case before.
    w->PoneCampo(QStringLiteral("SUCURSAL"), QString());
    w->AsignarNumeroComprobante(false);
    EXPECT_EQ(ClaveHeader().toStdString(), std::string("0001-") + c.numero + "-" + c.letra) << Mensajes();
  }
}

// With nothing stored at 9999 the count begins at 1, whatever the numbers at other points of sale.
TEST_P(Numeracion, AnInternalVoucherIsNumberedAt9999AboveTheHighestStoredOne) {
  Tipo("RM-C");
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->AsignarNumeroComprobante(false);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("9999-00000001-X"));
  // Stored as RM although the type chosen is RM-C: the delivery notes share one count. The highest
  // at 9999 is now 7, so the next is 8; had the 90 stored at 0001 counted, it would be 91.
  Cpte("RM", "999900000007X");
  Cpte("RM", "000100000090R");  // another point of sale does not count
  w->AsignarNumeroComprobante(false);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("9999-00000008-X"));
}

TEST_P(Numeracion, ReassigningMovesATakenNumberPastTheHighestStoredAtThePointOfSale) {
  // The book proposes 7, and the next line stores a voucher with that number. The highest FC at
  // 0003 is 1234, so the reassigned number is 1235; counting the NC as well would give 5001.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET A_SUC_DEFAULT = '0003', A_ULTIMO_NRO = 7 WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  Cpte("FC", "000300000007A");
  Cpte("FC", "000300001234B");  // another letter still counts
  Cpte("NC", "000300005000A");  // another type does not
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0003"));
  // Without reassignment the books' number stands: the save will collide and ask again.
  w->AsignarNumeroComprobante(false);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0003-00000007-A"));
  w->AsignarNumeroComprobante(true);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0003-00001235-A"));
  // A free number is kept.
  base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000300000007A'"));
  // Only a taken number is moved. With 7 free again the book's number stands, though 1234 is still
  // stored with letter B.
  w->AsignarNumeroComprobante(true);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0003-00000007-A"));
}

TEST_P(Numeracion, TheTypeDecidesWhetherTheKeyMayBeChanged) {
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->AsignarNumeroComprobante(false);
  EXPECT_TRUE(Editable());
  // Changed for the rest of this test: the checks that follow rely on the type still saying NO.
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET Modificanumeracion = 'NO' WHERE CODIGO = 'FC'"));
  w->AsignarNumeroComprobante(false);
  EXPECT_FALSE(Editable());
  // No type chosen: nothing changes.
  Clave("0001", "00000050", "A");
  // Index -1 leaves the list without a choice. The key set just before must survive even a call
  // that asks for reassignment.
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(-1);
  w->AsignarNumeroComprobante(true);
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0001-00000050-A"));
  // Still read-only from the earlier call: without a type the numbering leaves the boxes alone
  // too.
  EXPECT_FALSE(Editable());
  qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
  // Changing a stored voucher: the key stays as it is and may be corrected.
  w->Inicio.EsModificacionFacturas = true;
  // This key belongs to a stored demo voucher, so a plain reassignment would move it. The
  // modification flag keeps the number, and opens the boxes although the type's row says NO.
  Clave("0001", "00000002", "A");
  w->AsignarNumeroComprobante(true);
  EXPECT_TRUE(Editable());
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0001-00000002-A"));
}

TEST_P(Numeracion, ATypeWithoutBooksGetsAFullWidthKeyReadOnlyAndTheFallbackDeposit) {
  // The keys are stored right-aligned in four characters. The header is given a plain "2" further
  // down and must still find the seller "   2".
  base->Ejecutar(QStringLiteral("UPDATE V_TA_VENDEDORES SET IDDEPOSITO = '   7' WHERE IDVENDEDOR = '   2'"));
  Cfg("DEPOSITODEFAULT", "");
  Tipo("TKFC");
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("2"));
  w->PoneCampo(QStringLiteral("IDDEPOSITO"), QString());
  w->AsignarNumeroComprobante(false);
  // The fallback key is complete, with its zeros and the letter X, although VAT condition 1 would
  // give another letter to a type that has books.
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0001-00000001-X"));
  EXPECT_FALSE(Editable());
  EXPECT_EQ(vb::Trim(Campo("IDDEPOSITO")), QStringLiteral("7"));  // the seller's
}

// The first deposit that is not empty wins: with 5 on the type and 3 configured the header gets 5,
// without the type's it gets 3, and with both empty the seller's 7.
TEST_P(Numeracion, AnEmptyDepositTakesTheTypesThenTheConfiguredThenTheSellers) {
  base->Ejecutar(QStringLiteral("UPDATE V_TA_VENDEDORES SET IDDEPOSITO = '   7' WHERE IDVENDEDOR = '   2'"));
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->PoneCampo(QStringLiteral("IdVendedor"), QStringLiteral("2"));
  struct Caso {
    const char* delTipo;      // IDDEPOSITO of the type's row
    const char* configurado;  // DEPOSITODEFAULT
    const char* enCabecera;
    bool recalculando;
    const char* deposito;
  } casos[] = {
      {"   5", "   3", "", false, "5"}, {"", "   3", "", false, "3"}, {"", "", "", false, "7"},
      {"   5", "   3", "   9", false, "9"},  // a filled deposit is never changed
      {"   5", "   3", "", true, ""},        // nor an empty one during the save's re-validation
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.delTipo) + "/" + c.configurado + "/" + c.enCabecera);
    base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET IDDEPOSITO = '%1' WHERE CODIGO = 'FC'").arg(QString::fromLatin1(c.delTipo)));
    Cfg("DEPOSITODEFAULT", c.configurado);
    w->PoneCampo(QStringLiteral("IDDEPOSITO"), QString::fromLatin1(c.enCabecera));
    // Raised only around the call and lowered straight after it, so that the flag does not reach
    // the next case.
    w->Comprobante.RecalculandoLineas = c.recalculando;
    w->AsignarNumeroComprobante(false);
    w->Comprobante.RecalculandoLineas = false;
    EXPECT_EQ(vb::Trim(Campo("IDDEPOSITO")), QString::fromLatin1(c.deposito));
  }
}

TEST_P(Numeracion, AFailureGoesToTheErrorDialogUnderTheRoutinesName) {
  // The numbering reads V_TA_CPTE: without it the dialog is shown and the header stays usable.
  if (GetParam() == Motor::PostgreSQL) {
    base->Ejecutar(QStringLiteral("DROP TABLE V_TA_CPTE CASCADE"));
  } else {
    // This branch has no CASCADE and drops the view by name before the table.
    base->Ejecutar(QStringLiteral("DROP VIEW SS_V_TA_CPTE"));
    base->Ejecutar(QStringLiteral("DROP TABLE V_TA_CPTE"));
  }
  // No answer is scripted, so the boxes take their default and the test does not depend on how
  // many are shown.
  puesto.operador.SetSinRespuesta(OperadorGuionado::SinRespuesta::Predeterminada);
  Clave("0001", "00000050", "A");
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  w->AsignarNumeroComprobante(false);
  // Other boxes may appear beside it, so one whose title holds the routine's name is enough.
  bool dialogo = false;
  for (const auto& c : puesto.operador.Mostradas()) dialogo = dialogo || c.titulo.contains(QStringLiteral("AsignarNumeroComprobante"));
  EXPECT_TRUE(dialogo) << Mensajes();
}

// ---- points of sale -----------------------------------------------------------------------------

TEST_P(Numeracion, AProformaTakesTheUsersPointOfSaleWhenItHasOne) {
  // Null, empty, "0" and "AB" are not points of sale and leave the header's 0001. The "5" is taken
  // as it is, without zeros, unlike the electronic point of sale tested next, where 7 becomes
  // 0007.
  struct Caso {
    const char* sucOT;  // nullptr: Null
    const char* sucursal;
  } casos[] = {{nullptr, "0001"}, {"0", "0001"}, {"", "0001"}, {"AB", "0001"}, {"5", "5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sucOT ? c.sucOT : "null");
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET sucot = %1 WHERE NOMBRE = 'ADMINISTRADOR'")
                       .arg(c.sucOT ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.sucOT)) : QStringLiteral("NULL")));
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->LecturasDeCabecera().SucursalFP();
    EXPECT_EQ(Campo("SUCURSAL"), QString::fromLatin1(c.sucursal));
  }
  // Read after the loop, so it is the value left by the last case: the one with "5" has to stay at
  // the end.
  EXPECT_EQ(w->Inicio.PuntoVentaCpte, QStringLiteral("5"));
}

TEST_P(Numeracion, TheElectronicPointOfSaleFollowsUnitUserConfigurationAndKind) {
  // The unit's 0005 comes first, and a chosen 0008 goes before it. With the unit off, the user's 7
  // counts only when PV_EFACTURA2 is also 7; otherwise the general 3 becomes 0003. A user's 9 that
  // is also the credit point is passed over for an ordinary invoice. An export without its own
  // point does not fall back on the general one: the header keeps 0001.
  struct Caso {
    const char* nombre;
    const char* usaefc;  // the unit's switch, PDV "0005"
    const char* sucOT;
    const char* pv, *pv2, *credito, *exportacion;  // PV_eFactura, PV_EFACTURA2, PV_eFacturaCredito, PV_eFacturaExportacion
    bool mipyme, exporta, modificacion;
    const char* elegida;
    const char* sucursal;  // the header after the call ("0001" before)
    bool electronica;
  } casos[] = {
      {"unit", "SI", "", "3", "", "", "", false, false, false, "", "0005", true},
      {"unit, chosen point", "SI", "", "3", "", "", "", false, false, false, "0008", "0008", true},
      {"user's configured point", "NO", "7", "3", "7", "", "", false, false, false, "", "0007", true},
      {"general point", "NO", "7", "3", "", "", "", false, false, false, "", "0003", true},
      {"SME credit point", "NO", "", "3", "", "9", "", true, false, false, "", "0009", true},
      {"ordinary never takes the credit point", "NO", "9", "3", "9", "9", "", false, false, false, "", "0003", true},
      {"export point", "NO", "", "3", "", "", "6", false, true, false, "", "0006", true},
      {"export without point, unit without electronic invoices", "NO", "", "3", "", "", "", false, true, false, "",
       "0001", false},
      {"changing stored invoices", "NO", "", "3", "", "", "", false, false, true, "", "0001", true},
      {"nothing configured", "NO", "", "", "", "", "", false, false, false, "", "0001", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // No WHERE: the switch and the point 0005 go to all the units, so the result does not depend
    // on which one the window reads.
    base->Ejecutar(QStringLiteral("UPDATE V_TA_UNIDADNEGOCIO SET USAEFC = '%1', PDV = '0005'").arg(QString::fromLatin1(c.usaefc)));
    base->Ejecutar(QStringLiteral("UPDATE TA_USUARIOS SET sucot = '%1' WHERE NOMBRE = 'ADMINISTRADOR'").arg(QString::fromLatin1(c.sucOT)));
    Cfg("PV_eFactura", c.pv);
    Cfg("PV_EFACTURA2", c.pv2);
    Cfg("PV_eFacturaCredito", c.credito);
    Cfg("PV_eFacturaExportacion", c.exportacion);
    qxtest::Control<QLabel>(*w, QStringLiteral("LblUneg"))->setText(QStringLiteral("   1"));
    w->Comprobante.EsFacturaCreditoMiPyme = c.mipyme;
    w->Comprobante.EsExportacionElectronica = c.exporta;
    w->Inicio.EsModificacionFacturas = c.modificacion;
    w->Inicio.PuntoVentaElegido = QString::fromLatin1(c.elegida);
    // Lowered before each call, since a true left by the previous case would hide a call that does
    // not set it.
    w->gCmnCpte().esElectronica = false;
    w->PoneCampo(QStringLiteral("SUCURSAL"), QStringLiteral("0001"));
    w->SucursalEFC();
    EXPECT_EQ(Campo("SUCURSAL"), QString::fromLatin1(c.sucursal));
    EXPECT_EQ(w->gCmnCpte().esElectronica, c.electronica);
  }
}

TEST_P(Numeracion, ChoosingAnElectronicTypeNumbersItAtItsPointOfSale) {
  base->Ejecutar(QStringLiteral("UPDATE V_TA_CPTE SET A_SUC_DEFAULT = '0004' WHERE CODIGO = 'FC' AND TALONARIO = 1"));
  Cfg("PV_eFactura", "4");
  // The VAT condition must be in the header before Tipo, which numbers at once and needs it for
  // the letter. The configured "4" is widened to 0004, and that point is the default of FC's A
  // book, which gives the number 4.
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
  Tipo("EFC");
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0004-00000004-A")) << Mensajes();
  EXPECT_EQ(w->Inicio.PuntoVentaFE, QStringLiteral("0004"));
}

// ---- a stored voucher in the way of the electronic service ------------------------------------

TEST_P(Numeracion, AStoredVoucherWithoutAuthorisationMayBeMovedToANewPointOfSale) {
  // The new point of sale depends on the old one: 0003 goes to 1003, while 1003 goes to 1004. An
  // authorised voucher is left where it is without a question.
  struct Caso {
    const char* sucursal;
    bool autorizado;
    int respuesta;       // 0: no question expected
    const char* movido;  // nullptr: nothing moved
  } casos[] = {
      {"0003", false, ui::vbYes, "FC|000300001234A>1003"},
      {"1003", false, ui::vbYes, "FC|100300001234A>1004"},
      {"0003", false, ui::vbNo, nullptr},
      {"0003", true, 0, nullptr},  // an authorised voucher keeps its key
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.sucursal) + (c.autorizado ? " authorised" : ""));
    base->Ejecutar(QStringLiteral("DELETE FROM V_MV_CPTE_ELECTRONICOS"));
    if (c.autorizado) {
      base->Ejecutar(QStringLiteral("INSERT INTO V_MV_CPTE_ELECTRONICOS (TC, IDCOMPROBANTE, CAE) VALUES ('FC', '%1')")
                         .arg(QString::fromLatin1(c.sucursal) + QStringLiteral("00001234A', '70123456789012")));
    }
    // The list of moves and the boxes are cleared before the answer is queued, so each case is
    // judged on its own call.
    renumera.movidos.clear();
    puesto.operador.Limpiar();
    if (c.respuesta != 0) puesto.operador.ResponderMsgBox(c.respuesta);
    w->RenumeraPorElectronica(QStringLiteral("FC"), QString::fromLatin1(c.sucursal), QStringLiteral("00001234"),
                              QStringLiteral("A"));
    // An answer still waiting means that the expected question was never asked.
    EXPECT_EQ(puesto.operador.Pendientes(), 0);
    if (c.respuesta != 0) {
      // Fatal on purpose: front() below needs at least one box.
      ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
      const auto& caja = puesto.operador.Mostradas().front();
      EXPECT_EQ(caja.titulo, QStringLiteral("AVISO AL OPERADOR!"));
      // The text is compared whole, with the key written in separate parts, as in "FC 0003
      // 00001234 A".
      EXPECT_EQ(caja.prompt, QStringLiteral("Atencion, el comprobante FC ") + QString::fromLatin1(c.sucursal) +
                                 QStringLiteral(" 00001234 A ya se encuentra registrado,No podra continuar haste resolver este "
                                                "inconveniente, -Desea que el Sistema renumere automaticamente el comprobante "
                                                "existente, para poder utilizar el numero propuesto por la electronica...?"));
    } else {
      EXPECT_TRUE(puesto.operador.Mostradas().empty()) << Mensajes();
    }
    // With no move expected the list must be empty, which covers both the operator's No and the
    // authorised voucher.
    EXPECT_EQ(renumera.movidos, c.movido ? QStringList{QString::fromLatin1(c.movido)} : QStringList());
  }
}

TEST_P(Numeracion, TheLastPointOfSaleOrAnUnreadableAuthorisationIsNotMoved) {
  puesto.operador.SetSinRespuesta(OperadorGuionado::SinRespuesta::Predeterminada);
  // 9999 is the highest number four digits can hold, so there is no next point of sale: one notice
  // is shown and no move is asked for.
  w->RenumeraPorElectronica(QStringLiteral("FC"), QStringLiteral("9999"), QStringLiteral("00001234"), QStringLiteral("A"));
  ASSERT_EQ(puesto.operador.Mostradas().size(), 1u) << Mensajes();
  EXPECT_THAT(puesto.operador.Mostradas().front().prompt.toStdString(), ::testing::HasSubstr("el punto de venta 9999 es el ultimo posible"));
  EXPECT_TRUE(renumera.movidos.isEmpty());

  // Without the authorisation rows nobody can tell whether the voucher carries a CAE.
  if (GetParam() == Motor::PostgreSQL) {
    base->Ejecutar(QStringLiteral("DROP TABLE V_MV_CPTE_ELECTRONICOS CASCADE"));
  } else {
    base->Ejecutar(QStringLiteral("DROP VIEW SS_V_MV_CPTE_ELECTRONICOS"));
    base->Ejecutar(QStringLiteral("DROP TABLE V_MV_CPTE_ELECTRONICOS"));
  }
  puesto.operador.Limpiar();
  w->RenumeraPorElectronica(QStringLiteral("FC"), QStringLiteral("0003"), QStringLiteral("00001234"), QStringLiteral("A"));
  ASSERT_FALSE(puesto.operador.Mostradas().empty());
  // Looks at the last box, so one shown earlier, such as that of the failed read, does not matter.
  EXPECT_THAT(puesto.operador.Mostradas().back().prompt.toStdString(), ::testing::HasSubstr("no se lo renumera"));
  // None of the boxes may offer the move, since a default answer of yes would then carry it out.
  for (const auto& c : puesto.operador.Mostradas()) EXPECT_FALSE(c.prompt.contains(QStringLiteral("-Desea que el Sistema renumere")));
  EXPECT_TRUE(renumera.movidos.isEmpty());
}

// ---- the stored header shown again -------------------------------------------------------------

TEST_P(Numeracion, TheStoredVoucherOfTheHeaderCursorIsShownAgain) {
  InicializaGrillas();
  // A made-up balance, so that its change to "No Obtenido" proves that the call dropped it.
  w->Comprobante.SaldoObtenido = QStringLiteral("1500");
  // No current row: the grids are laid out again and the balance is read again, nothing else.
  w->PoneCampo(QStringLiteral("Nombre"), QStringLiteral("SIN CAMBIOS"));
  w->AsignarDatos();
  EXPECT_EQ(w->Comprobante.SaldoObtenido, QStringLiteral("No Obtenido"));
  EXPECT_EQ(Campo("Nombre"), QStringLiteral("SIN CAMBIOS"));

  data::DB_Dll& db = ModGlobal::Estado().DbDllPrincipal();
  // AsignarDatos takes no argument: it shows the current row of this cursor, so the query has to
  // be opened into this very recordset.
  db.AbrirRecordset(QStringLiteral("SELECT * FROM V_MV_CPTE WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000002A'"), w->Inicio.RsCabeceraCpte);
  w->AsignarDatos();
  EXPECT_EQ(ClaveHeader(), QStringLiteral("0001-00000002-A"));
  EXPECT_EQ(vb::Trim(Campo("CUENTA")), QStringLiteral("1002"));
  EXPECT_EQ(Campo("Fecha"), QStringLiteral("05/03/2026"));
  EXPECT_EQ(w->MSFlexGrid2->TextMatrix(1, 1).toStdString(), "CARTUCHO TINTA NEGRA") << Mensajes();
  // The heading row counts too: one heading, three lines and the empty row make five.
  EXPECT_EQ(w->MSFlexGrid2->Rows(), 5);  // three lines and the empty row
  // The checks above do not stop the test when they fail, so the cursor is closed in that case as
  // well.
  db.CierraRecordset(w->Inicio.RsCabeceraCpte);
}

// Runs each test of the fixture once per engine in kMotores, so a new TEST_P needs no entry of its
// own.
INSTANTIATE_TEST_SUITE_P(Motores, Numeracion, kMotores, NombreMotorParam);

}  // namespace
}  // namespace qxtest
