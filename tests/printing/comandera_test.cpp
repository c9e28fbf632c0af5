// Kitchen and bar order tickets on the demo company and both engines: the order PE 0009-00003361 X
// printed by the print command of its types PECO and PEBA (destinations "Comandera : COCINA" and
// "Comandera : BARRA") reaches a simulated ESC/POS printer on a pseudo-terminal through the
// program's serial port; the full ticket, the station file's search, a port that cannot be opened
// and a workstation without a station.
#include <gmock/gmock.h>

#include <QDir>

#include "platform/ui/MsgBox.h"
#include "printing/comandera/Comanderas.h"
#include "printing/comandera/ModImprimeEnComandera.h"
#include "printing/reports/ImprimirComprobante.h"
#include "support/Comanderas.h"
#include "support/PuertoSerieSimulado.h"
#include "support/SimuladorComandera.h"
#include "imprime_base.h"
#include "tareas_base.h"

using ::testing::ElementsAre;

namespace {

using qxtest::SimuladorComandera;
// The order's key runs branch, number and letter together in 4, 8 and 1 characters: 0009,
// 00003361, X. The tests print this same key under the types PECO, PEBA and PE.
const QString kPedido = QStringLiteral("000900003361X");

// Gives each test a pseudo-terminal standing for COM3, a COM4 that cannot be opened, and a
// stations file whose records differ in user, name and port, so the port a ticket reaches tells
// which record was chosen.
class Comandas : public tareastest::SeccionesImpresion {
 protected:
  void SetUp() override {
    SeccionesImpresion::SetUp();
    // A skip or failure in the base SetUp does not end this override by itself; without the return
    // the steps below would run on a half-prepared workstation.
    if (IsSkipped() || HasFailure()) return;
    ASSERT_TRUE(puerto.Abierto());
    ASSERT_NO_FATAL_FAILURE(qxtest::CopiaFormularios(puesto.CarpetaPrograma()));
    qputenv("QX_COM3", puerto.Dispositivo().toUtf8());
    // The path names a file never created inside the temporary folder, so opening COM4 fails.
    qputenv("QX_COM4", QDir(salida.path()).filePath(QStringLiteral("no_hay_puerto")).toUtf8());
    const QString clave = qxtest::kNombrePC.toUpper() + QStringLiteral("|") + qxtest::kUsuarioSistema.toUpper();
    // Same workstation but another user, on the dead port: a search that ignored the user would
    // take this COCINA first and the kitchen ticket would never arrive.
    ModGlobal::RegistroComandera otro = qxtest::Estacion(qxtest::kNombrePC + QStringLiteral("|otro"), QStringLiteral("COCINA"), QStringLiteral("COM4"));
    ModGlobal::RegistroComandera sinNombre = qxtest::Estacion(clave, QString(), QStringLiteral("COM4"));
    // The order of the records matters. The two decoys come first so that a loose search stops at
    // them, and the stations file test cuts the Cocina record out by its position, the third. Its
    // mixed-case name and the port "com3 " with a trailing blank must still match COCINA and reach
    // COM3.
    ASSERT_TRUE(qxtest::EscribeComanderas(
        puesto.CarpetaPrograma(),
        {otro, sinNombre, qxtest::Estacion(clave, QStringLiteral("Cocina"), QStringLiteral("com3 ")),
         qxtest::Estacion(clave, QStringLiteral("BARRA"), QStringLiteral("COM3")),
         qxtest::Estacion(clave, QStringLiteral("Comandera"), QStringLiteral("COM3")),
         qxtest::Estacion(clave, QStringLiteral("ROTA"), QStringLiteral("COM4"))}));
    antes = printing::ImpresoraComandas::Instalar(&comandas);
  }
  void TearDown() override {
    // The installed printer is a member of this fixture, so the previous one goes back before the
    // member is destroyed and the global pointer is left dangling.
    printing::ImpresoraComandas::Instalar(antes);
    qunsetenv("QX_COM3");
    qunsetenv("QX_COM4");
  }
  // The print command on the order under `tc`, as a caller prints a saved voucher.
  static void Imprime(const char* tc) {
    QStringList orden{QString()};
    QString seleccion;
    bool contable = false;
    std::int16_t destino = -1;
    printing::ImprimeComprobante(QString::fromLatin1(tc), kPedido, QStringLiteral("0"), QString(), orden, seleccion,
                                 {QString()}, destino, false, QString(), QString(), contable, false);
  }
  // The lines of the ticket between the heading and the marks: the item lines.
  static QStringList Items(const SimuladorComandera& t) {
    const QStringList l = t.TextosImpresos();
    const qsizetype desde = l.indexOf(QStringLiteral("COMERCIAL LOS ANDES S.A.")) + 1;
    QStringList r;
    for (qsizetype i = desde; i < l.size(); ++i) {
      if (l[i].startsWith(QLatin1String("TOTAL")) || l[i].startsWith(QLatin1String("**"))) break;
      r << l[i];
    }
    return r;
  }

  QTemporaryDir salida;
  qxtest::PuertoSerieSimulado puerto;
  printing::ImpresoraComandasSerie comandas;
  printing::ImpresoraComandas* antes = nullptr;
};

TEST_P(Comandas, TheKitchenAndBarTicketsCarryOnlyTheirPendingLinesWithoutPrices) {
  // The quantity and its blanks take six columns. The dish name breaks after 27 characters, in the
  // middle of a word, and the rest continues on a second line indented by the same six.
  const struct {
    const char* tc;
    const char* marca;
    QStringList items;
  } casos[] = {
      {"PECO", "** COCINA **", {"2,00  BIFE DE CHORIZO CON PAPAS F", "      RITAS A CABALLO"}},
      {"PEBA", "** BARRA **", {"2,00  CERVEZA TIRADA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    // Drops the previous case's bytes; otherwise the second pass would read two tickets and count
    // two cuts.
    puerto.Limpiar();
    Imprime(c.tc);
    EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join('\n').toStdString();
    const SimuladorComandera t(puerto.Recibido());
    EXPECT_TRUE(t.Errores().isEmpty()) << t.Errores().join('\n').toStdString();
    EXPECT_EQ(t.Cortes(), 1);
    EXPECT_EQ(t.BytesTrasCorte(), 0) << "the cut ends the ticket";
    const QStringList l = t.TextosImpresos();
    ASSERT_GE(l.size(), 4);
    EXPECT_EQ(l[0], QStringLiteral("EMPRESA DEMO S.A."));
    EXPECT_TRUE(t.Lineas()[0].dobleAncho);
    EXPECT_EQ(l[2], QStringLiteral("15/01/24 10:30"));
    EXPECT_EQ(l[3], QStringLiteral("MESA:12  Mozo:CARLOS LOPEZ"));
    EXPECT_EQ(l[4], QStringLiteral("PE 000900003361X"));
    EXPECT_EQ(Items(t), c.items);
    EXPECT_TRUE(l.contains(QString::fromLatin1(c.marca)));
    EXPECT_FALSE(t.Textos().join('\n').contains(QLatin1Char('$'))) << "no prices on a section ticket";
    EXPECT_FALSE(l.contains(QStringLiteral("Gracias por su visita"))) << "no footer on a section ticket";
  }
}

TEST_P(Comandas, AFullTicketPricesEveryLineAndTotalsTheOrder) {
  // Goes straight to the station named Comandera. The beer shows 3,00 here against 2,00 on the
  // bar's ticket, and the flan and the coffee appear on neither section's ticket.
  ModImprimeEnComandera::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QStringLiteral("Comandera"), false, false);
  EXPECT_TRUE(puesto.operador.Mostradas().empty()) << puesto.operador.Mensajes().join('\n').toStdString();
  const SimuladorComandera t(puerto.Recibido());
  // Bracket and name share 24 columns before the amount: "[2,00 X $ 12500,00] " uses 20, which
  // leaves four for BIFE, while the shorter price of the beer leaves five, CERVE.
  EXPECT_THAT(Items(t), ElementsAre("[2,00 X $ 12500,00] BIFE$ 25000,00", "[1,00 X $ 3500,00] FLAN $ 3500,00",
                                    "[3,00 X $ 1200,00] CERVE$ 3600,00", "[2,00 X $ 1100,00] CAFE $ 2200,00"))
      << "the bracket takes the first of the 24 characters";
  const QStringList l = t.TextosImpresos();
  EXPECT_TRUE(l.contains(QStringLiteral("TOTAL $ 33900,00")));
  EXPECT_EQ(l.last(), QStringLiteral("Gracias por su visita"));
  EXPECT_EQ(t.Cortes(), 1);
}

// "rota" finds the station ROTA despite the case and fails on its port; "COCI" is only the
// beginning of a name and finds no station. Each ends in one critical box with its own text and
// title.
TEST_P(Comandas, APortThatCannotOpenOrAMissingStationPrintsNothingAndSaysSo) {
  const struct {
    const char* destino;
    const char* mensaje;
    const char* titulo;
  } casos[] = {
      {"Comandera : rota",
       "Error de Comunicacion con el Puerto seleccionado (COM4 ) verifiquelo y vuelva a intentarlo. EL COMPROBANTE NO SE "
       "HA IMPRESO",
       "Aviso al operador!!"},
      {"Comandera : COCI", "No se ha configurado una comandera en este equipo, verifiquelo y vuelva a intentarlo!!!",
       "Aviso al operador!!! - 7"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.destino);
    // Clears the boxes of the case before, so that the count of one below belongs to this case
    // alone.
    puesto.operador.Limpiar();
    puesto.operador.ResponderMsgBox(ui::vbOK);
    ModImprimeEnComandera::ImprimeEnComandera(QStringLiteral("PE"), kPedido, QString::fromLatin1(c.destino), true, false);
    ASSERT_EQ(puesto.operador.Mostradas().size(), 1u);
    EXPECT_EQ(puesto.operador.Mostradas()[0].prompt, QString::fromLatin1(c.mensaje));
    EXPECT_EQ(puesto.operador.Mostradas()[0].titulo, QString::fromLatin1(c.titulo));
    EXPECT_EQ(puesto.operador.Mostradas()[0].icono, ui::vbCritical);
  }
  // Checked after both cases: neither failure falls back to a station on the working port COM3.
  EXPECT_TRUE(puerto.Recibido().isEmpty());
}

TEST_P(Comandas, TheStationsFileIsSearchedByWorkstationUserAndName) {
  const QString archivo = puesto.CarpetaPrograma() + ModGlobal::kArchivoComanderas;
  ModGlobal::RegistroComandera r;
  // An empty name takes the first named record of this workstation and user, passing over the
  // other user's and the nameless one. The expected spelling identifies the record: "COCINA" must
  // return "Cocina", not the other user's COCINA.
  const struct {
    const char* nombre;
    bool hallado;
    const char* esperado;
  } casos[] = {{"", true, "Cocina"},      {"COCINA", true, "Cocina"}, {"barra", true, "BARRA"},
               {"BAR", false, ""},       {"OTRA", false, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(ModGlobal::LeeComanderas(archivo, QString::fromLatin1(c.nombre), r), c.hallado);
    if (c.hallado) {
      EXPECT_EQ(util::QuitaRelleno(r.NombreComandera), QString::fromLatin1(c.esperado));
    }
  }
  // Whole records only: 1,000 bytes hold one record, 909 none.
  QFile f(archivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The whole file is kept in memory because the loop below truncates it on each pass.
  const QByteArray todo = f.readAll();
  f.close();
  const QByteArray cocina = todo.mid(2 * ModGlobal::kLargoRegistroComandera, ModGlobal::kLargoRegistroComandera);
  // A record is 910 bytes: with 90 more the file reaches 1,000 and the tail is ignored, and one
  // byte less leaves no complete record to find.
  for (const auto& [bytes, hallado] : {std::pair{cocina + QByteArray(90, 'x'), true}, std::pair{cocina.left(909), false}}) {
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // Closing flushes the bytes to disk before the search opens the same file.
    f.close();
    EXPECT_EQ(ModGlobal::LeeComanderas(archivo, QString(), r), hallado) << bytes.size();
  }
}

// The TEST_P bodies above run only through this instantiation, once for each engine in kMotores.
INSTANTIATE_TEST_SUITE_P(Motores, Comandas, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
