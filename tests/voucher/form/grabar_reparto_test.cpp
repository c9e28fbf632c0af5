// The save command's delivery data on the demo window: when the delivery-data dialog is asked
// for, its defaults from the customer's carrier or from the voucher, the place kept as two lines
// of 100 characters, the dialog cancelled or not shown, and the delivery module's driver. The
// carrier, the zone and the default driver are read and written on both engines.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

#include "platform/ui/OperadorGuionado.h"
#include "support/ControlesVentana.h"
#include "voucher/form/widgets/GrabacionVentana.h"
#include "platform/ui/widgets/SSTab.h"
#include "session/Configuracion.h"
#include "support/ServiciosRepartoFalso.h"
#include "voucher/form/TipoComprobante.h"
#include "voucher/form/GrabaCabeceraBase.h"
#include "voucher/form/VentanaDemo.h"
#include "voucher/form/widgets/grabacion/FasesGrabar.h"

namespace {

using voucher::GrabacionDeVentana;

using voucher::CajasReparto;
using voucher::PasoGrabar;

// The fixture leaves the window in a state where the dialog is due: customer 2102, one article and
// the delivery box visible and checked. Each test then changes just what it examines.
class GrabarReparto : public qxtest::VentanaDemo {
 protected:
  // The street is stored with blanks around it to prove that it is trimmed when the address is
  // composed. TIPOVISTA 'PR' is what makes account 9001 count as a supplier.
  void Filas() override {
    // A carrier among the suppliers, and the zone of customer 2102.
    base->Ejecutar(QStringLiteral(
        "INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TIPOVISTA, CALLE, NUMERO, LOCALIDAD) "
        "VALUES ('9001', 'TRANSPORTES EL RAPIDO SA', 'TRANSPORTES EL RAPIDO SA', 'PR', ' RUTA 5 ', '1200', 'LUJAN')"));
    base->Ejecutar(QStringLiteral("UPDATE MA_CUENTASADIC SET ZONA = 'NORTE' WHERE CODIGO = '2102'"));
  }
  void SetUp() override {
    VentanaDemo::SetUp();
    // A return from the base SetUp does not stop this one. After a skip or a failure there the
    // window may not exist, so nothing below may touch it.
    if (IsSkipped() || HasFailure()) return;
    InicializaGrillas();
    // Only the address is handed over, and the dialog stays a member of the fixture. It must
    // therefore remain alive while the window can still ask for it.
    voucher::ServiciosReparto::Instalar(&dialogo);
    w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2102"));
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setVisible(true);
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(true);
    Articulo();
    // Boxes shown while the window was being prepared are dropped, so that a test can require that
    // none appeared during its own call.
    puesto.operador.Limpiar();
  }
  void Articulo(const QString& codigo = QStringLiteral("1")) { w->MSFlexGrid2->SetTextMatrix(1, 0, codigo); }
  // The list is reduced to a single entry, so index 0 is sure to be the wanted type. FNTC is then
  // called explicitly to make the window take the choice.
  void Tipo(const QString& codigo) {
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->clear();
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->addItem(voucher::EntradaTipo(QStringLiteral("Comprobante"), codigo));
    qxtest::Control<QComboBox>(*w, QStringLiteral("CmbTC"))->setCurrentIndex(0);
    w->FNTC();
  }
  static void Config(const char* clave, const char* valor) {
    ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromLatin1(valor)));
  }
  // The last argument makes leftJustified cut as well as pad: 130 characters become 100, and 5
  // characters gain 95 blanks.
  static QString Cien(const QString& texto) { return texto.leftJustified(100, QLatin1Char(' '), true); }

  qxtest::DatosRepartoFalso dialogo;
};

TEST_P(GrabarReparto, HayArticulosMiraLaColumnaDelCodigo) {
  EXPECT_TRUE(w->Fases().HayArticulos());
  Articulo(QStringLiteral("   "));
  EXPECT_FALSE(w->Fases().HayArticulos());
  // With six rows the last index is 5, so an article there proves that the search goes to the end
  // of the grid and passes over the blank rows before it. " 7 " counts, whereas blanks alone do
  // not.
  w->MSFlexGrid2->SetRows(6);
  w->MSFlexGrid2->SetTextMatrix(5, 0, QStringLiteral(" 7 "));
  EXPECT_TRUE(w->Fases().HayArticulos());
  // The titles' row is no article.
  w->MSFlexGrid2->SetRows(2);
  w->MSFlexGrid2->SetTextMatrix(0, 0, QStringLiteral("Codigo"));
  EXPECT_FALSE(w->Fases().HayArticulos());
}

TEST_P(GrabarReparto, CuandoSePidenLosDatosDeEntrega) {
  struct Caso {
    const char* tipo;
    // Articles plus either PideLugarEntrega or a box that is both visible and checked lead to the
    // dialog. porOrigen cancels the box but not PideLugarEntrega, as the fourth and sixth rows
    // show, and RM-T asks even without articles.
    bool visible, marcado, porOrigen, pideLugar, articulos;
    bool pide;
  };
  const Caso casos[] = {
      {"FC", true, true, false, false, true, true},    {"FC", true, false, false, false, true, false},
      {"FC", false, true, false, false, true, false},  {"FC", true, true, true, false, true, false},
      {"FC", false, false, false, true, true, true},   {"FC", true, true, true, true, true, true},
      {"FC", true, true, false, false, false, false},  {"FC", false, false, false, true, false, false},
      // The transport delivery note always carries its delivery data.
      {"RM-T", false, false, false, false, false, true}, {"RM", false, false, false, false, true, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + (c.visible ? " visible" : "") + (c.marcado ? " marcado" : "") +
                 (c.porOrigen ? " por origen" : "") + (c.pideLugar ? " pide lugar" : "") +
                 (c.articulos ? " articulos" : ""));
    Tipo(QString::fromLatin1(c.tipo));
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setVisible(c.visible);
    qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkReparto"))->setChecked(c.marcado);
    w->Entrega.RemitoEnReparto = c.porOrigen;
    w->Inicio.PideLugarEntrega = c.pideLugar;
    Articulo(c.articulos ? QStringLiteral("1") : QString());
    // The counter runs on through the whole table, so each case compares the increase and not the
    // total. Sigue is expected whether or not the dialog was shown.
    const int antes = dialogo.mostrado;
    EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
    EXPECT_EQ(dialogo.mostrado - antes, c.pide ? 1 : 0);
  }
}

TEST_P(GrabarReparto, TransportistaProveedorPoneSuNombreYDomicilio) {
  // The blanks around the code check that it is trimmed before the supplier is looked up. With a
  // carrier found, its name and address replace the customer's place and the driver already noted
  // is emptied.
  w->Cabecera.CuentaPrincipal = QStringLiteral(" 9001 ");
  w->Cabecera.LugarEntrega = QStringLiteral("LUGAR DEL CLIENTE");
  w->Entrega.ChoferEntrega = QStringLiteral("   2");
  // A date typed earlier in the dialog stays; the place it held is replaced.
  dialogo.cajas = {QStringLiteral(" 20/01/2024 "), QStringLiteral("VIEJO"), QStringLiteral("VIEJA"), QString(), QStringLiteral("SUR")};
  ASSERT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  // The address joins the trimmed street, a blank, the number, two blanks and the town: "RUTA 5"
  // and "1200" and "LUJAN" give "RUTA 5 1200  LUJAN". The zone SUR left in the dialog gives way to
  // the customer's NORTE.
  const CajasReparto propuestas{QStringLiteral("20/01/2024"), QStringLiteral("TRANSPORTES EL RAPIDO SA"),
                                QStringLiteral("RUTA 5 1200  LUJAN"), QString(), QStringLiteral("NORTE")};
  EXPECT_EQ(dialogo.propuestas, propuestas);
  EXPECT_EQ(w->Entrega.FechaEntrega, QStringLiteral("20/01/2024"));
  EXPECT_EQ(w->Cabecera.LugarEntrega, Cien(QStringLiteral("TRANSPORTES EL RAPIDO SA")) + Cien(QStringLiteral("RUTA 5 1200  LUJAN")));
  EXPECT_TRUE(w->Entrega.ChoferEntrega.isEmpty());
  EXPECT_EQ(w->Comprobante.ZonaCliente.AsString(), QStringLiteral("NORTE"));
  EXPECT_EQ(dialogo.descargas, 1);
}

TEST_P(GrabarReparto, SinTransportistaCompletaSoloLasCajasVacias) {
  for (const char* cuenta : {"", "2101"}) {  // none, or a main account that is no supplier
    SCOPED_TRACE(cuenta);
    w->Cabecera.CuentaPrincipal = QString::fromLatin1(cuenta);
    // The stored place is split at character 100, which gives "DEPOSITO CENTRAL" and "AB123CD".
    // The second box already holds typed text, so the stored plate is not proposed over it.
    w->Cabecera.LugarEntrega = Cien(QStringLiteral("DEPOSITO CENTRAL")) + QStringLiteral("AB123CD");
    w->Entrega.ChoferEntrega = QStringLiteral("   1");
    dialogo.cajas = {QString(), QString(), QStringLiteral("PATENTE TIPEADA"), QString(), QString()};
    ASSERT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
    const CajasReparto propuestas{QStringLiteral("15/01/2024"), QStringLiteral("DEPOSITO CENTRAL"),
                                  QStringLiteral("PATENTE TIPEADA"), QStringLiteral("1"), QStringLiteral("NORTE")};
    EXPECT_EQ(dialogo.propuestas, propuestas);
    EXPECT_EQ(w->Entrega.ChoferEntrega, QStringLiteral("1"));
    EXPECT_EQ(w->Entrega.FechaEntrega, QStringLiteral("15/01/2024"));
    EXPECT_EQ(w->Cabecera.LugarEntrega, Cien(QStringLiteral("DEPOSITO CENTRAL")) + Cien(QStringLiteral("PATENTE TIPEADA")));
  }
  // A customer without a zone of its own.
  w->PoneCampo(QStringLiteral("CUENTA"), QStringLiteral("2101"));
  // An old zone is put in first, so that finding it empty afterwards proves that it was cleared
  // for a customer without one and did not remain from the previous customer.
  w->Comprobante.ZonaCliente = vb::Variant(QStringLiteral("VIEJA"));
  ASSERT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  EXPECT_TRUE(dialogo.propuestas[voucher::kRepartoZona].isEmpty());
  EXPECT_TRUE(w->Comprobante.ZonaCliente.AsString().isEmpty());
}

TEST_P(GrabarReparto, LugarCortadoORellenadoACienPorLinea) {
  struct Caso {
    QString linea1, linea2;
  };
  // The first two cases exceed the limit, by 30 characters and by one, and are cut to 100. The
  // third has an empty first line, which must still occupy 100 blanks so that the second begins at
  // position 100.
  const Caso casos[] = {{QString(130, QLatin1Char('X')), QStringLiteral("CORTA")},
                        {QStringLiteral("CORTA"), QString(101, QLatin1Char('Y'))},
                        {QString(), QStringLiteral("SOLO LA SEGUNDA")}};
  for (const Caso& c : casos) {
    w->Cabecera.LugarEntrega.clear();
    dialogo.tecleado = {QString(), c.linea1, c.linea2, QString(), QString()};
    ASSERT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
    ASSERT_EQ(w->Cabecera.LugarEntrega.size(), 200);
    EXPECT_EQ(w->Cabecera.LugarEntrega.left(100), Cien(c.linea1));
    EXPECT_EQ(w->Cabecera.LugarEntrega.mid(100), Cien(c.linea2));
  }
}

TEST_P(GrabarReparto, DialogoCanceladoTerminaElComandoSinTocarNada) {
  // The controls are disabled here in the way a running save would leave them, so the checks at
  // the end prove that cancelling gives the window back to the operator.
  qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setEnabled(false);
  qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->setEnabled(false);
  w->Comando.ProcesandoComando = true;
  w->Entrega.FechaEntrega = QStringLiteral("10/01/2024");
  w->Cabecera.LugarEntrega = QStringLiteral("DONDE ESTABA");
  w->Comprobante.ErrorValidacion = false;
  dialogo.acepta = false;
  // A date is typed before the cancel, so the test can tell that what was in the boxes is
  // discarded and the earlier 10/01/2024 is kept.
  dialogo.tecleado[voucher::kRepartoFechaEntrega] = QStringLiteral("30/01/2024");
  EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sale);
  EXPECT_EQ(w->Entrega.FechaEntrega, QStringLiteral("10/01/2024"));
  EXPECT_EQ(w->Cabecera.LugarEntrega, QStringLiteral("DONDE ESTABA"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(dialogo.descargas, 1);
  // WA_ForceDisabled is the mark that an explicit setEnabled(false) leaves on the control itself.
  // isEnabled would also give false because of a disabled parent and so could not show which of
  // the two was undone.
  EXPECT_FALSE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(qxtest::Control<QGroupBox>(*w, QStringLiteral("FrmEnc"))->testAttribute(Qt::WA_ForceDisabled));
  EXPECT_FALSE(w->Comando.ProcesandoComando);
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(GrabarReparto, SinPedirChoferSeTomanLosValoresPropuestos) {
  Config("IncluirEnRepartoNoPideChofer", "SI");
  // If the dialog were shown it would be cancelled and the result would be Sale. Sigue therefore
  // confirms, together with the zero count, that the proposed values were taken directly.
  dialogo.acepta = false;  // never shown
  w->Cabecera.LugarEntrega = QStringLiteral("MOSTRADOR");
  w->Entrega.ChoferEntrega = QStringLiteral("2");
  EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  EXPECT_EQ(dialogo.mostrado, 0);
  EXPECT_EQ(w->Entrega.FechaEntrega, QStringLiteral("15/01/2024"));
  EXPECT_EQ(w->Entrega.ChoferEntrega, QStringLiteral("2"));
  EXPECT_EQ(w->Cabecera.LugarEntrega, Cien(QStringLiteral("MOSTRADOR")) + Cien(QString()));
  EXPECT_EQ(w->Comprobante.ZonaCliente.AsString(), QStringLiteral("NORTE"));
}

// The program's own default until the dialog is built: the defaults are taken as proposed.
TEST_P(GrabarReparto, SinDialogoInstaladoSeTomanLosValoresPropuestos) {
  // With no dialog installed the command must go on with its own proposals, without a null access
  // or a warning. The driver " 2 " is still trimmed on the way.
  voucher::ServiciosReparto::Instalar(nullptr);
  w->Cabecera.LugarEntrega = QStringLiteral("MOSTRADOR");
  w->Entrega.ChoferEntrega = QStringLiteral(" 2 ");
  EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  EXPECT_EQ(w->Entrega.FechaEntrega, QStringLiteral("15/01/2024"));
  EXPECT_EQ(w->Entrega.ChoferEntrega, QStringLiteral("2"));
  EXPECT_EQ(w->Cabecera.LugarEntrega, Cien(QStringLiteral("MOSTRADOR")) + Cien(QString()));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

TEST_P(GrabarReparto, RemitosRepartoPideChoferYLoRecuerda) {
  w->Inicio.EsRemitosReparto = true;
  // No driver anywhere: the save stops, shown or not shown.
  for (const char* noPide : {"NO", "SI"}) {
    SCOPED_TRACE(noPide);
    Config("IncluirEnRepartoNoPideChofer", noPide);
    puesto.operador.Limpiar();
    w->Comando.ProcesandoComando = true;
    qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->setEnabled(false);
    puesto.operador.ResponderMsgBox(ui::vbOK, QStringLiteral("DEBE INFORMAR EL CODIGO DE CHOFER"));
    EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sale);
    EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al operador"));
    EXPECT_EQ(puesto.operador.Ultima().icono, ui::vbInformation);
    EXPECT_FALSE(w->Comando.ProcesandoComando);
    EXPECT_FALSE(qxtest::Control<ui::SSTab>(*w, QStringLiteral("SSTab1"))->testAttribute(Qt::WA_ForceDisabled));
  }
  // The default driver fills an empty box; the one chosen becomes the default.
  Config("IncluirEnRepartoNoPideChofer", "NO");
  // The stored default 1 must be what the dialog proposes, while the 2 typed over it is what the
  // voucher keeps and what is written back as the next default.
  Config("ChoferRepartoDefault", "1");
  puesto.operador.Limpiar();
  dialogo.tecleado[voucher::kRepartoChofer] = QStringLiteral("2");
  EXPECT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  EXPECT_EQ(dialogo.propuestas[voucher::kRepartoChofer], QStringLiteral("1"));
  EXPECT_EQ(w->Entrega.ChoferEntrega, QStringLiteral("2"));
  EXPECT_EQ(ModGlobal::Cfg(QStringLiteral("ChoferRepartoDefault")), QStringLiteral("2"));
  EXPECT_TRUE(puesto.operador.Mostradas().empty());
}

// What the delivery data leave is what the header row stores: date, driver, place and zone.
TEST_P(GrabarReparto, LosDatosDeEntregaLleganALaFilaDeCabecera) {
  w->Cabecera.CuentaPrincipal.clear();
  // The apostrophe in the name must become a blank in the stored text, so "D'ORO" gives "D ORO"
  // and the field keeps its 100 characters. The driver typed as "   2" keeps its leading blanks up
  // to the header row.
  dialogo.tecleado = {QStringLiteral("18/01/2024"), QStringLiteral("DEPOSITO D'ORO"), QStringLiteral("AB123CD"),
                      QStringLiteral("   2"), QStringLiteral("OESTE")};
  ASSERT_EQ(w->Fases().GrabarDatosReparto(), PasoGrabar::Sigue);
  bool enlaza = false;
  // The statement is only built here, not executed, and its literals are read by column name. The
  // zone goes to IDPALM, the date to FechaEstInicio, and the two lines of the place to the
  // carrier's name and address.
  const QString fila = GrabacionDeVentana(*w)->SentenciaCabecera(QStringLiteral("FC"), QStringLiteral("000100000045A"), QStringLiteral("1"),
                                            QStringLiteral("1"), QString(), QString(), vb::Currency(1), true, false, enlaza);
  EXPECT_EQ(qxtest::Literal(fila, "FechaEstInicio"), QStringLiteral("'18/01/2024'"));
  EXPECT_EQ(qxtest::Literal(fila, "Chofer"), QStringLiteral("'   2'"));
  EXPECT_EQ(qxtest::Literal(fila, "TRANSPORTE_NOMBRE"), QStringLiteral("'") + Cien(QStringLiteral("DEPOSITO D ORO")) + QStringLiteral("'"));
  EXPECT_EQ(qxtest::Literal(fila, "TRANSPORTE_DOMICILIO"), QStringLiteral("'") + Cien(QStringLiteral("AB123CD")) + QStringLiteral("'"));
  EXPECT_EQ(qxtest::Literal(fila, "IDPALM"), QStringLiteral("'OESTE'"));
}

INSTANTIATE_TEST_SUITE_P(Motores, GrabarReparto, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
