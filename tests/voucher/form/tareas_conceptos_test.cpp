// The task and other-concept lines of the sales voucher window on the demo company, on both
// engines: the task code cell (the task record into the row by the header's price class, an
// unknown code, a repeated task, the additional-data dialog), the hours and hourly price cells,
// the other-concept cells (the account chosen in the lookup, withholding accounts, amounts with
// and without VAT by letter), and the header's re-totalling of both grids when the customer's VAT
// condition changes. Each cell is validated as the cell editor does it: the editor takes the
// column's properties and its text, then CampoValida runs on it.
#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "data/DB_Dll.h"
#include "support/ControlesVentana.h"
#include "platform/ui/widgets/FlexGridView.h"
#include "platform/util/Valores.h"
#include "platform/vb/Strings.h"
#include "session/ModGlobal.h"
#include "support/Base.h"
#include "support/Puesto.h"
#include "support/VentanaVentas.h"
#include "voucher/engine/ColumnasGrillas.h"
#include "voucher/form/ClienteCabecera.h"
#include "voucher/form/servicios/ServiciosTareas.h"
#include "voucher/form/widgets/FrmMvVentas.h"

using voucher::FrmMvVentas;
namespace T = ::ColTareas;
namespace O = ::ColConceptos;

namespace {

class DialogoTareaFalso : public voucher::ServiciosTareas {
 public:
  void FrmDatosAdicTareas(voucher::DatosAdicTarea& d) override {
    vistos.push_back(d);
    if (acepta) {
      d.DatosAdicionales = QStringLiteral("NOTAS NUEVAS");
      d.FechaEstInicio = QStringLiteral("01/02/2024");
      d.FechaEstFin = QStringLiteral("03/02/2024");
      d.IdTecnico = QStringLiteral("   7");
    } else {
      d.IdTecnico.clear();
    }
  }
  bool acepta = true;
  std::vector<voucher::DatosAdicTarea> vistos;
};

class TareasConceptos : public ::testing::TestWithParam<qxtest::Motor> {
 public:
  void SetUp() override {
    puesto.operador.SetSinRespuesta(ui::OperadorGuionado::SinRespuesta::Predeterminada);
    qxtest::DefinicionBase d;
    d.demo = true;
    d.filas = {
        // Asks for the additional data; no estimate, no notes.
        QStringLiteral("INSERT INTO V_TA_TAREAS (IDTAREA, DESCRIPCION, Exento, MODIFICAVALOR, ValorHora, TasaIVA, "
                       "pidedatosadic) VALUES ('   9', 'RELEVAMIENTO', 0, 1, 600, 21, 1)"),
        QStringLiteral("INSERT INTO MA_CUENTAS (CODIGO, RAZON_SOCIAL, DESCRIPCION, TITULO, MEDIODEPAGO) VALUES "
                       "('2.1.06', 'RETENCION IVA', 'RETENCION IVA', 0, 'RI')"),
    };
    QX_BASE_TEMPORAL(creada, GetParam(), d);
    base = std::move(creada);
    AbreSesion();
    w = qxtest::VentanaVentas();
    w->Comprobante.CondIvaEmpresa = QStringLiteral("1");
    w->Comprobante.MonedaCpte = QStringLiteral("1");
    w->Inicio.AlicIvaGeneral = 21;
    w->PoneCampo(QStringLiteral("Fecha"), QStringLiteral("15/01/2024"));
    w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));
    w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("1"));
    w->gCmnCpte().InicializaGrids(w->MSFlexGrid1, w->MSFlexGrid2, w->MSFlexGrid3, &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))),
                                  &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit2"))), &w->EditorDe(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))), w->obj(), QStringLiteral("FC"),
                                  qxtest::Grilla(*w, QStringLiteral("MSFlexGrid4")));
    if (G1().Cols() < T::kColumnas) G1().SetCols(T::kColumnas);
    if (G3().Cols() < O::kColumnas) G3().SetCols(O::kColumnas);
    G1().SetRows(2);
    G3().SetRows(2);
  }
  void TearDown() override {
    w.reset();
    ModGlobal::Estado().Reset();
    base.reset();
  }
  void AbreSesion() {
    qxtest::AbreSesionVentas(*base);
    ModGlobal::Estado().UnidadNegocioActual = QStringLiteral("   1");
  }
  void Config(const char* clave, const char* valor) {
    base->Ejecutar(QStringLiteral("INSERT INTO TA_CONFIGURACION (GRUPO, CLAVE, VALOR, VALORAUX, PoliticaNegocio) VALUES "
                                  "('DATOS', '%1', '%2', '', 0)")
                       .arg(QString::fromLatin1(clave), QString::fromLatin1(valor)));
    ModGlobal::Estado().Reset();
    AbreSesion();
  }
  // The cell (row, column) of the grid validated with `texto` in its editor.
  void Valida(ui::FlexGrid& g, QLineEdit* caja, int fila, int col, const QString& texto) {
    if (g.Rows() <= fila) g.SetRows(fila + 1);
    g.SetRow(fila);
    g.SetCol(col);
    w->gCmnCpte().TextPropiedades(w->EditorDe(caja), col);
    caja->setText(texto);
    w->CampoValida(caja);
    // Leaving an accepted code cell copies the editor's text into it (the amount cells are
    // written by their branches).
    if (col == 0 && !w->Comprobante.ErrorValidacion) g.SetTextMatrix(fila, col, caja->text());
  }
  void Tarea(int fila, int col, const QString& texto) { Valida(G1(), qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit")), fila, col, texto); }
  void Concepto(int fila, int col, const QString& texto) { Valida(G3(), qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3")), fila, col, texto); }
  double N1(int fila, int col) { return util::TextoANumero(G1().TextMatrix(fila, col)); }
  double N3(int fila, int col) { return util::TextoANumero(G3().TextMatrix(fila, col)); }
  QString Mensajes() const { return puesto.operador.Mensajes().join(QStringLiteral(" | ")); }
  ui::FlexGrid& G1() { return *w->MSFlexGrid1; }
  ui::FlexGrid& G3() { return *w->MSFlexGrid3; }

  qxtest::Puesto puesto;
  std::unique_ptr<qxtest::BaseTemporal> base;
  std::unique_ptr<FrmMvVentas> w;
};

// ------------------------------------------------------------------ task cells

TEST_P(TareasConceptos, ATaskIsPricedByTheHeadersPriceClass) {
  struct Caso {
    const char* clase;
    double valor;
  } casos[] = {
      {"0", 6000},   // its cost
      {"1", 10000},  // ValorHora
      {"2", 9000},
      {"5", 0},       // an empty ValorHora5 reads 0, not ValorHora
      {"", 10000},    // no class: ValorHora
      {" 2", 10000},  // a blank before the digit: ValorHora
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    G1().SetTextMatrix(1, T::Cantidad, QString());
    w->PoneCampo(QStringLiteral("CLASEPR"), QString::fromLatin1(c.clase));
    // PoneCampo trims nothing; the class is read untrimmed.
    Tarea(1, T::Codigo, QStringLiteral("3"));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_EQ(G1().TextMatrix(1, T::Descripcion), QStringLiteral("INSTALACION (HORA)"));
    EXPECT_DOUBLE_EQ(N1(1, T::Importe), c.valor);
    EXPECT_DOUBLE_EQ(N1(1, T::ImporteSinIVA), c.valor);
    EXPECT_EQ(G1().TextMatrix(1, T::AuxCuentaContable), QStringLiteral("4.1.01"));
    EXPECT_EQ(G1().TextMatrix(1, T::AuxEsExento), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(N1(1, T::AuxTasaIVA), 21);
    EXPECT_EQ(G1().TextMatrix(1, T::AuxObservAdic), QStringLiteral("INCLUYE TRASLADO"));
    EXPECT_EQ(G1().TextMatrix(1, T::Cantidad), QStringLiteral("01:30")) << "the task's estimate";
    EXPECT_DOUBLE_EQ(N1(1, T::Total), c.valor * 1.5);
  }
}

TEST_P(TareasConceptos, HoursTypedAsHoursAndMinutesTotalTheTaskGrid) {
  w->PoneCampo(QStringLiteral("CLASEPR"), QStringLiteral("2"));
  Tarea(1, T::Codigo, QStringLiteral("3"));
  Tarea(1, T::Cantidad, QStringLiteral("2:15"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(G1().TextMatrix(1, T::Cantidad), QStringLiteral("2:15"));
  EXPECT_DOUBLE_EQ(N1(1, T::Total), 9000 * 2.25);
  EXPECT_NEAR(util::TextoANumero(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text()), 9000 * 2.25 * 1.21, 0.01) << qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().toStdString();

  // Hours already typed stay when the code is entered again.
  Tarea(1, T::Codigo, QStringLiteral("3"));
  EXPECT_EQ(G1().TextMatrix(1, T::Cantidad), QStringLiteral("2:15"));
}

TEST_P(TareasConceptos, TheHoursCellTakesMinutesAsTheyStandAndRefusesNoTime) {
  Tarea(1, T::Codigo, QStringLiteral("3"));  // 10000 an hour
  struct Caso {
    const char* horas;
    double minutos;  // 0: refused
  } casos[] = {{"1:30", 90}, {"1.5", 90}, {"2:75", 195}, {":45", 45}, {"0:00", 0}, {"0", 0}, {"abc", 0}, {"-1", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.horas);
    G1().SetTextMatrix(1, T::Cantidad, QStringLiteral("1"));
    G1().SetTextMatrix(1, T::Total, QStringLiteral("10000"));
    puesto.operador.Limpiar();
    Tarea(1, T::Cantidad, QString::fromLatin1(c.horas));
    if (c.minutos == 0) {
      EXPECT_TRUE(w->Comprobante.ErrorValidacion);
      EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("La cantidad de horas debe ser mayor a cero"));
      EXPECT_EQ(G1().TextMatrix(1, T::Cantidad), QStringLiteral("1")) << "the row is left as it was";
      EXPECT_DOUBLE_EQ(N1(1, T::Total), 10000);
    } else {
      EXPECT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
      EXPECT_DOUBLE_EQ(N1(1, T::Total), 10000 * c.minutos / 60);
    }
  }
}

TEST_P(TareasConceptos, AnUnknownTaskIsRefusedAndARepeatedOneOnlyWarned) {
  Tarea(1, T::Codigo, QStringLiteral("77"));
  EXPECT_TRUE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt,
            QStringLiteral("El Codigo de tarea (77) no es correcto o no esta habilitado para Ventas "));
  EXPECT_TRUE(vb::Trim(G1().TextMatrix(1, T::Descripcion)).isEmpty());

  G1().SetRows(6);
  Tarea(3, T::Codigo, QStringLiteral("3"));
  G1().SetTextMatrix(3, T::Codigo, QStringLiteral("3"));
  puesto.operador.Limpiar();
  Tarea(5, T::Codigo, QStringLiteral("3"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(puesto.operador.Ultima().prompt, QStringLiteral("Tarea/Servicio ya informado en la Linea:  3"));
  EXPECT_EQ(puesto.operador.Ultima().titulo, QStringLiteral("Aviso al Operador"));
  EXPECT_EQ(G1().TextMatrix(5, T::Descripcion), QStringLiteral("INSTALACION (HORA)"));

  // Under a work order a repeated task brings no warning.
  qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->setText(QStringLiteral("OT"));
  puesto.operador.Limpiar();
  Tarea(4, T::Codigo, QStringLiteral("3"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes().toStdString();

  // An emptied code empties the row.
  Tarea(5, T::Codigo, QString());
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  for (int c = T::Descripcion; c < T::kColumnas; ++c) EXPECT_TRUE(G1().TextMatrix(5, c).isEmpty()) << c;
}

TEST_P(TareasConceptos, TheAdditionalDataDialogOpensOnlyWhenConfiguredAndAskedFor) {
  DialogoTareaFalso dialogo;
  voucher::ServiciosTareas* antes = voucher::ServiciosTareas::Instalar(&dialogo);
  Tarea(1, T::Codigo, QStringLiteral("9"));
  EXPECT_TRUE(dialogo.vistos.empty()) << "the key is off";

  Config("DatosAdicionalesTareasVentas", "SI");
  G1().SetTextMatrix(1, T::AuxObservAdic, QStringLiteral("NOTAS"));
  G1().SetTextMatrix(1, T::AuxFechaInicio, QStringLiteral("10/01/2024"));
  dialogo.acepta = false;
  Tarea(1, T::Codigo, QStringLiteral("9"));
  ASSERT_EQ(dialogo.vistos.size(), 1u);
  EXPECT_EQ(dialogo.vistos[0].CodigoTarea, QStringLiteral("9"));
  EXPECT_EQ(dialogo.vistos[0].Descripcion, QStringLiteral("RELEVAMIENTO"));
  EXPECT_EQ(dialogo.vistos[0].DatosAdicionales, QStringLiteral("NOTAS"));
  EXPECT_EQ(G1().TextMatrix(1, T::AuxObservAdic), QStringLiteral("NOTAS")) << "closed without accepting";
  EXPECT_EQ(G1().TextMatrix(1, T::AuxFechaInicio), QStringLiteral("10/01/2024"));
  EXPECT_TRUE(G1().TextMatrix(1, T::AuxIdTecnico).isEmpty());

  dialogo.acepta = true;
  Tarea(1, T::Codigo, QStringLiteral("9"));
  EXPECT_EQ(G1().TextMatrix(1, T::AuxObservAdic), QStringLiteral("NOTAS NUEVAS"));
  EXPECT_EQ(G1().TextMatrix(1, T::AuxFechaFin), QStringLiteral("03/02/2024"));
  EXPECT_EQ(G1().TextMatrix(1, T::AuxIdTecnico), QStringLiteral("   7"));

  // A task that does not ask for it, and an automatic voucher with pending additionals, open nothing.
  Tarea(2, T::Codigo, QStringLiteral("3"));
  w->Inicio.SonAdicionales = true;
  Tarea(1, T::Codigo, QStringLiteral("9"));
  EXPECT_EQ(dialogo.vistos.size(), 2u);
  voucher::ServiciosTareas::Instalar(antes);
}

TEST_P(TareasConceptos, TheHourlyPriceCellTakesTheVatOutOnLetterB) {
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));  // a final consumer: letter B
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("B"));
  Tarea(1, T::Codigo, QStringLiteral("3"));
  G1().SetTextMatrix(1, T::Cantidad, QStringLiteral("2"));
  Tarea(1, T::Importe, QStringLiteral("1210"));
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_DOUBLE_EQ(N1(1, T::ImporteSinIVA), 1000);
  EXPECT_DOUBLE_EQ(N1(1, T::Importe), 1210) << "shown with VAT on letter B";
  EXPECT_DOUBLE_EQ(N1(1, T::Total), 2420);
  // Services exempt for the customer: the typed price is the price without VAT.
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkServiciosExentos"))->setChecked(true);
  Tarea(1, T::Importe, QStringLiteral("1210"));
  EXPECT_DOUBLE_EQ(N1(1, T::ImporteSinIVA), 1210);
}

// ------------------------------------------------------------------ other-concept cells

TEST_P(TareasConceptos, AnAccountPickedInTheLookupIsBookedOnItsLine) {
  const QChar m(0xFF);
  const QString elegido = QString(2, m) + QStringLiteral("4.1.09") + QString(2, m) + QStringLiteral("FLETES");
  Concepto(1, O::Detalle, elegido);
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
  EXPECT_EQ(G3().TextMatrix(1, O::Cuenta), QStringLiteral("4.1.09"));
  EXPECT_EQ(G3().TextMatrix(1, O::Detalle), QStringLiteral("4.1.09  FLETES"));
  EXPECT_EQ(qxtest::Control<QLineEdit>(*w, QStringLiteral("txtEdit3"))->text(), QStringLiteral("4.1.09  FLETES"));
  EXPECT_TRUE(G3().TextMatrix(1, O::AuxEsExento).isEmpty()) << "not a withholding account";

  // A withholding account carries no VAT: on letter A the amount is the same in both columns.
  struct Caso {
    const char* cuenta;
    const char* medio;
  } casos[] = {{"2.1.09", "RB"}, {"2.1.06", "RI"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cuenta);
    Concepto(2, O::Detalle, QString(2, m) + QString::fromLatin1(c.cuenta) + QString(2, m) + QStringLiteral("RETENCION"));
    EXPECT_EQ(G3().TextMatrix(2, O::AuxEsExento), QStringLiteral("-1"));
    EXPECT_EQ(G3().TextMatrix(2, O::TipoOrigen), QString::fromLatin1(c.medio));
    Concepto(2, O::Importe, QStringLiteral("100"));
    EXPECT_DOUBLE_EQ(N3(2, O::ImporteSinIVA), 100);
    EXPECT_DOUBLE_EQ(N3(2, O::Importe), 100);
  }

  // Typed by hand: the account stays; a one-word text is not looked up; a second pair missing
  // leaves the account as it was.
  Concepto(3, O::Detalle, QStringLiteral("2.1.09 a mano"));
  EXPECT_TRUE(G3().TextMatrix(3, O::Cuenta).isEmpty());
  EXPECT_EQ(G3().TextMatrix(3, O::AuxEsExento), QStringLiteral("-1")) << "its first word is an account";
  Concepto(4, O::Detalle, QStringLiteral("2.1.09"));
  EXPECT_TRUE(G3().TextMatrix(4, O::AuxEsExento).isEmpty());
  G3().SetTextMatrix(4, O::Cuenta, QStringLiteral("9"));
  Concepto(4, O::Detalle, QString(2, m) + QStringLiteral("4.1.09 FLETES"));
  EXPECT_FALSE(w->Comprobante.ErrorValidacion);
  EXPECT_EQ(G3().TextMatrix(4, O::Cuenta), QStringLiteral("9"));
  EXPECT_EQ(G3().TextMatrix(4, O::Detalle), QStringLiteral("4.1.09 FLETES"));

  // An emptied description empties the row.
  Concepto(2, O::Detalle, QString());
  for (int c = O::ImporteSinIVA; c < O::kColumnas; ++c) EXPECT_TRUE(G3().TextMatrix(2, c).isEmpty()) << c;
}

TEST_P(TareasConceptos, AnAmountIsSplitBeforeAndAfterVatByTheLetter) {
  struct Caso {
    const char* condicion;
    const char* letra;
    const char* celda;  // "sin" the amount without VAT, "con" the amount
    double tecleado, sinIva, conIva;
  } casos[] = {
      {"4", "B", "con", 121, 100, 121},  // letter B: the typed amount carries VAT
      {"1", "A", "con", 100, 100, 121},  // letter A: the typed amount is without VAT
      {"1", "A", "sin", 100, 100, 121},
      {"4", "B", "sin", 100, 100, 121},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.letra) + " " + c.celda);
    w->PoneCampo(QStringLiteral("CONDICIONIVA"), QString::fromLatin1(c.condicion));
    w->PoneCampo(QStringLiteral("LETRA"), QString::fromLatin1(c.letra));
    G3().SetTextMatrix(1, O::Detalle, QString());
    Concepto(1, std::string(c.celda) == "con" ? O::Importe : O::ImporteSinIVA, QString::number(c.tecleado));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes().toStdString();
    EXPECT_DOUBLE_EQ(N3(1, O::ImporteSinIVA), c.sinIva);
    EXPECT_DOUBLE_EQ(N3(1, O::Importe), c.conIva);
    EXPECT_EQ(G3().TextMatrix(1, O::Detalle), QStringLiteral("...")) << "an amount on a row without description";
  }
  // An amount of 0 leaves an empty description empty; while re-totalling the amount cell does nothing.
  G3().SetTextMatrix(1, O::Detalle, QString());
  Concepto(1, O::Importe, QStringLiteral("0"));
  EXPECT_TRUE(G3().TextMatrix(1, O::Detalle).isEmpty());
  G3().SetTextMatrix(1, O::Importe, QStringLiteral("5"));
  w->Comprobante.RecalculandoLineas = true;
  Concepto(1, O::Importe, QStringLiteral("50"));
  w->Comprobante.RecalculandoLineas = false;
  EXPECT_DOUBLE_EQ(N3(1, O::Importe), 5);
}

// ------------------------------------------------------------------ the header's re-totalling

TEST_P(TareasConceptos, ChangingTheVatConditionReTotalsTasksAndConcepts) {
  Tarea(1, T::Codigo, QStringLiteral("3"));  // 10000 an hour, 01:30
  Concepto(1, O::ImporteSinIVA, QStringLiteral("100"));
  const QChar m(0xFF);
  Concepto(2, O::Detalle, QString(2, m) + QStringLiteral("2.1.09") + QString(2, m) + QStringLiteral("RETENCION IIBB"));
  Concepto(2, O::ImporteSinIVA, QStringLiteral("50"));
  ASSERT_DOUBLE_EQ(N3(1, O::Importe), 121);

  // The header's services are the window's own.
  auto& cabecera = voucher::cabecera::ServiciosCabecera::Actual();
  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("4"));  // final consumer: letter B
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("B"));
  cabecera.TotalizarDetalleTareas();
  cabecera.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("4"));
  EXPECT_FALSE(w->Comprobante.RecalculandoLineas);
  EXPECT_FALSE(qxtest::Control<QLineEdit>(*w, QStringLiteral("TxtEdit"))->isVisible());
  EXPECT_DOUBLE_EQ(N1(1, T::Importe), 12100) << "shown with VAT on letter B";
  EXPECT_DOUBLE_EQ(N1(1, T::ImporteSinIVA), 10000);
  EXPECT_DOUBLE_EQ(N1(1, T::Total), 18150);
  EXPECT_DOUBLE_EQ(N3(1, O::Importe), 121);
  EXPECT_DOUBLE_EQ(N3(2, O::Importe), 50) << "a withholding keeps its amount";

  w->PoneCampo(QStringLiteral("CONDICIONIVA"), QStringLiteral("1"));  // registered: letter A
  w->PoneCampo(QStringLiteral("LETRA"), QStringLiteral("A"));
  cabecera.TotalizarDetalleTareas();
  cabecera.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_DOUBLE_EQ(N1(1, T::Importe), 10000);
  EXPECT_DOUBLE_EQ(N3(1, O::Importe), 100) << "letter A: the amount with VAT equals the one without";

  // With the box "Otros Conceptos" ticked no concept changes; the total is still shown.
  G3().SetTextMatrix(1, O::Importe, QStringLiteral("7"));
  qxtest::Control<QCheckBox>(*w, QStringLiteral("ChkOtrosExentos"))->setChecked(true);
  qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->setText(QString());
  cabecera.TotalizarDetalleOtrosConceptos(QStringLiteral("1"), QStringLiteral("4"));
  EXPECT_EQ(G3().TextMatrix(1, O::Importe), QStringLiteral("7"));
  EXPECT_FALSE(qxtest::Control<QLabel>(*w, QStringLiteral("LblTotal"))->text().isEmpty());
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Motores, TareasConceptos, qxtest::kMotores, qxtest::NombreMotorParam);
