// The voucher query window on the demo company, on both engines, with the program started as a
// user starts it: what each kind and mode lists (the thirty statements, over rows as the program
// writes them), the search boxes, the operator's keys that choose or leave, and the engine's
// query through the program's own registration of the window.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "platform/ui/widgets/ListView.h"
#include "platform/util/Biblioteca.h"
#include "voucher/engine/ClsCmnCptes.h"
#include "voucher/form/ConsultaComprobantes.h"
#include "voucher/form/ProgramaDemo.h"
#include "voucher/form/widgets/FrmConsComprobantes.h"

namespace {

using voucher::FrmConsComprobantes;

// The demo's budgets as saved on 01/06/2026 and 03/06/2026 (the demo dates them by the day it is
// made). Rows of the kinds the demo company has none of, as the purchase and accounting programs write
// them, and two more sales vouchers of the demo customer 1004: an open work order and one that an
// invoice took, an order not prepared. (The demo's own rows of 1004 are in
// schema/demo/consulta_pendientes.sql.)
const char* const kFilas[] = {
    "UPDATE V_MV_CPTE SET FECHA = '01/06/2026', FECHAESTFIN = '01/06/2026', FECHAHORA_GRABACION = '01/06/2026 10:00:00' "
    "WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000001X'",
    "UPDATE V_MV_CPTE SET FECHA = '03/06/2026', FECHAESTFIN = '03/06/2026', FECHAHORA_GRABACION = '03/06/2026 10:00:00' "
    "WHERE TC = 'PR' AND IDCOMPROBANTE = '000900000002X'",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE) "
    "VALUES ('FCC', '000100000777A', '2001', '02/06/2026', 5000, 0, '0001', '00000777', 'A', 'DISTRIBUIDORA DEL SUR S.A.')",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE) "
    "VALUES ('RMC', '000100000778R', '2001', '03/06/2026', 800, 0, '0001', '00000778', 'R', 'DISTRIBUIDORA DEL SUR S.A.')",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE) "
    "VALUES ('RMC', '000100000779R', '2001', '04/06/2026', 900, 1, '0001', '00000779', 'R', 'DISTRIBUIDORA DEL SUR S.A.')",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE, "
    "COMENTARIOS, APROBADO, FINALIZADO, GARANTIA) VALUES ('OC', '000100000780X', '2002', '05/06/2026', 12000, 0, '0001', "
    "'00000780', 'X', 'TINTAS ARGENTINAS S.A.', 'ENTREGA somewhere EN DEPOSITO', 1, 0, 0)",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE, "
    "COMENTARIOS, APROBADO, FINALIZADO, GARANTIA) VALUES ('OC', '000100000781X', '2002', '06/06/2026', 3000, 0, '0001', "
    "'00000781', 'X', 'TINTAS ARGENTINAS S.A.', 'SIN APROBAR', 0, 0, 0)",
    "INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, CUENTA, FECHA, IMPORTE, ANULADA, SUCURSAL, NUMERO, LETRA, NOMBRE, "
    "COMENTARIOS, APROBADO, FINALIZADO, GARANTIA) VALUES ('OC', '000100000782X', '2002', '07/06/2026', 4000, 0, '0001', "
    "'00000782', 'X', 'TINTAS ARGENTINAS S.A.', 'GARANTIA', 1, 0, 1)",
    "INSERT INTO V_MV_CPTETERCEROS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, FECHAENVIADO, "
    "FECHARECIBIDO) VALUES ('FC', '000500000010A', 0, '01/06/2026', '2001', 'DISTRIBUIDORA DEL SUR S.A.', 100, "
    "'01/06/2026', '02/06/2026')",
    "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, DETALLE, "
    "CONCILIADO) VALUES ('2001', 'NCPE', '0001', '00000055', 'A', 1, '08/06/2026', 'D', 605, 'BONIFICACION', 0)",
    "INSERT INTO MV_ASIENTOS (CUENTA, TC, SUCURSAL, NUMERO, LETRA, SECUENCIA, FECHA, [DEBE-HABER], IMPORTE, DETALLE, "
    "CONCILIADO) VALUES ('4.1.01', 'NCPE', '0001', '00000055', 'A', 2, '08/06/2026', 'H', 605, 'BONIFICACION', 0)",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, FINALIZADA, "
    "SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO, FECHAHORA_GRABACION) VALUES ('OT', '000900000005X', 0, "
    "'11/06/2026', '1004', 'LIBRERIA O''HIGGINS', 500, 0, 0, '0009', '00000005', 'X', 0, 0, 0, '11/06/2026 09:15:30')",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, FINALIZADA, "
    "SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, APROBADO) VALUES ('OT', '000900000006X', 0, '12/06/2026', '1004', "
    "'LIBRERIA O''HIGGINS', 700, 0, 1, '0009', '00000006', 'X', 0, 0, 1)",
    "INSERT INTO MV_APLICACION (CUENTA, TC, SUCURSAL, NUMERO, LETRA, TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, "
    "LETRA_ORIGEN, IMPORTE, IDCOMPROBANTE, IDCOMPROBANTE_ORIGEN) VALUES ('1004', 'FC', '0009', '00000002', 'A', 'OT', "
    "'0009', '00000006', 'X', 700, '000900000002A', '000900000006X')",
    "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, FECHA, CUENTA, NOMBRE, IMPORTE, ANULADA, FINALIZADA, "
    "SUCURSAL, NUMERO, LETRA, BLOQUEADA, COMPLEMENTARIO, OBSERVACIONES) VALUES ('NP', '000900000005X', 0, '11/06/2026', "
    "'1004', 'LIBRERIA O''HIGGINS', 1210, 0, 0, '0009', '00000005', 'X', 0, 0, 'LLAMAR ANTES')",
    "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, CANTIDAD, CANTIDADAFACTURAR) "
    "VALUES ('NP', '000900000005X', 0, '                        1', 'CARTUCHO TINTA NEGRA', 1, 1)",
};

const char* const kCuenta = " CUENTA = '1004'";
// The delivery-note conditions of the loading: the customer, goods not lent, not annulled.
const char* const kRemitos = " CUENTA = '1004' and   (ENCOMODATO = 0 OR ENCOMODATO IS NULL) and   (ANULADA = 0)";

class ConsultaComprobantes : public qxtest::ProgramaDemo {
 protected:
  void SetUp() override {
    ProgramaDemo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* f : kFilas) base->Ejecutar(QString::fromUtf8(f));
    ASSERT_NO_FATAL_FAILURE(Arranca());
  }

  // The configuration keys of a case, as the configuration program writes them; the others of
  // the list removed.
  static void Claves(std::initializer_list<std::pair<const char*, const char*>> claves) {
    for (const char* k : {"UsaRemitoContado", "EntregaParcialRemito", "FacturaNPPreparadas", "NPSinAprobar",
                          "VigenciaPresupuestos"}) {
      ModGlobal::GrabaCfg(QString::fromLatin1(k), vb::Variant(QString()), QString(), false, QStringLiteral("DATOS"), true,
                          true);
    }
    for (const auto& [clave, valor] : claves)
      ModGlobal::GrabaCfg(QString::fromLatin1(clave), vb::Variant(QString::fromUtf8(valor)));
  }

  // The column that the window returns as the chosen voucher, of every row, in list order.
  static QStringList Listados(const FrmConsComprobantes& d) {
    const QString tc = d.TC.toUpper();
    const int columna = tc == QLatin1String("OC") ? 3 : tc == QLatin1String("T3") ? 1 : 2;
    QStringList r;
    for (int i = 1; i <= d.ListView1->CantidadFilas(); ++i) r << d.ListView1->Celda(i, columna).trimmed();
    return r;
  }

  std::unique_ptr<FrmConsComprobantes> Dialogo(const char* tc, const char* filtro, const char* nombre = nullptr,
                                               const char* numero = nullptr) {
    auto d = std::make_unique<FrmConsComprobantes>();
    d->TC = QString::fromLatin1(tc);
    d->Filtro = QString::fromUtf8(filtro);
    if (nombre) d->TxtNombre->setText(QString::fromUtf8(nombre));
    if (numero) d->TxtNumero->setText(QString::fromUtf8(numero));
    d->Form_Load();
    return d;
  }

  // A modal showing answered with the operator's keys: `teclas` on the list (after a Space that
  // selects its first row, when asked).
  void GuionTeclas(bool bajaPrimero, int tecla) {
    puesto.operador.GuionModal(voucher::kClaseConsultaComprobantes, [bajaPrimero, tecla](QObject* v) {
      auto* d = qobject_cast<FrmConsComprobantes*>(v);
      d->show();
      QApplication::setActiveWindow(d);
      d->ListView1->setFocus();
      QApplication::processEvents();
      if (bajaPrimero) qxtest::Pulsa(Qt::Key_Space, QStringLiteral(" "));
      qxtest::Pulsa(tecla, tecla == Qt::Key_Return ? QStringLiteral("\r") : QString());
      return d->result();
    });
  }
};

// Each kind and mode, with the caller's condition, the configuration and the operator's search,
// lists these vouchers (their numbers, in list order); `sentencia` names the statement that
// lists them, so that the table goes through all thirty.
TEST_P(ConsultaComprobantes, EachKindAndModeListsItsVouchers) {
  // The budgets' validity in days that leaves 01/06/2026 out and 03/06/2026 in, whatever the
  // server's date (the embedded engine's is the workstation's).
  const int dias = static_cast<int>(QDate(2026, 6, 2).daysTo(ModGlobal::FechaServidor().date()));
  const QByteArray vigencia = QByteArray::number(dias);
  struct Caso {
    const char* tc;
    const char* filtro;
    std::initializer_list<std::pair<const char*, const char*>> claves;
    const char* nombre;
    const char* numero;
    int sentencia;
    QStringList listados;
  };
  const Caso casos[] = {
      {"RM/PENDIENTES_COMPRAS", " CUENTA = '2001'", {}, nullptr, nullptr, 1, {"000100000778R"}},
      {"RM/PENDIENTES", kRemitos, {{"UsaRemitoContado", "SI"}}, nullptr, nullptr, 2, {"000900000005R", "000900000004R", "000900000001R"}},
      {"RM/PENDIENTES", kRemitos, {}, nullptr, nullptr, 3, {"000900000005R", "000900000004R", "000900000001R"}},
      {"RM/PENDIENTES", " CUENTA = '1004' and   (fecha=fechaestfin)", {}, nullptr, nullptr, 3, {"000900000001R"}},
      {"RM/PENDIENTES", "", {{"UsaRemitoContado", "SI"}}, "O'HIGGINS", nullptr, 4, {"000900000005R", "000900000004R", "000900000002R", "000900000001R"}},
      {"RM/PENDIENTES", "  ", {{"UsaRemitoContado", "SI"}, {"EntregaParcialRemito", "SI"}}, "o'higgins", nullptr, 5,
       {"000900000005R", "000900000004R", "000900000002R", "000900000001R"}},
      {"T3", " CUENTA = 'NINGUNA'", {}, "NADA", "NADA", 6, {"1"}},
      {"NCPE", " (CONCILIADO = 0 OR CONCILIADO IS NULL) AND CUENTA = '2001'", {}, nullptr, nullptr, 7,
       {"000100000055A", "000900000001X"}},
      {"NCPE", "", {}, nullptr, nullptr, 8, {"000100000055A", "000900000001X"}},
      {"FCC", " CUENTA = '2001'", {}, nullptr, nullptr, 9, {"000100000777A"}},
      {"FCC", "", {}, "DEL SUR", nullptr, 10, {"000100000777A"}},
      {"OT/PENDIENTES", " (FINALIZADA = 1) AND (IDCOMPLEMENTO = 0) AND  CUENTA = '1004'", {}, nullptr, nullptr, 11,
       {"000900000001X"}},
      {"OT/PENDIENTES", "", {}, "HIGGINS", nullptr, 11, {"000900000005X", "000900000001X"}},
      {"OT", kCuenta, {}, nullptr, nullptr, 12, {"000900000005X", "000900000001X"}},
      {"OT", "", {}, "HIG%NS", nullptr, 13, {"000900000005X", "000900000001X"}},
      {"NP/PENDIENTES", kCuenta, {{"FacturaNPPreparadas", " si "}}, nullptr, nullptr, 14, {"000900000001X"}},
      {"NP/PENDIENTES", "", {{"FacturaNPPreparadas", "SI"}}, "HIGGINS", nullptr, 15, {"000900000001X"}},
      {"NP/PENDIENTES", kCuenta, {}, nullptr, nullptr, 16, {"000900000005X", "000900000002X", "000900000001X"}},
      {"NP/PENDIENTES", "", {}, "HIGGINS", nullptr, 17, {"000900000005X", "000900000002X", "000900000001X"}},
      {"PR/PENDIENTES", kCuenta, {}, nullptr, nullptr, 18, {"000900000002X", "000900000001X"}},
      {"PR/PENDIENTES", kCuenta, {{"VigenciaPresupuestos", vigencia.constData()}}, nullptr, nullptr, 18, {"000900000002X"}},
      {"PR/PENDIENTES", kCuenta, {{"VigenciaPresupuestos", "no es un numero"}}, nullptr, nullptr, 18,
       {"000900000002X", "000900000001X"}},
      {"PR/PENDIENTES", kCuenta, {{"NPSinAprobar", "no"}}, nullptr, nullptr, 19, {"000900000001X"}},
      {"PR/PENDIENTES", "", {}, "HIGGINS", nullptr, 20, {"000900000002X", "000900000001X"}},
      {"PR/PENDIENTES", "", {}, "HIGGINS", "0002", 20, {"000900000002X"}},
      {"PR/PENDIENTES", "", {{"VigenciaPresupuestos", vigencia.constData()}}, "HIGGINS", nullptr, 20, {"000900000002X"}},
      {"PR/PENDIENTES", "", {{"NPSinAprobar", "NO"}}, "HIGGINS", nullptr, 21, {"000900000001X"}},
      {"OC", "WHERE CUENTA = '2002' AND COMENTARIOS <> 'nowhere'", {}, nullptr, nullptr, 22,
       {"000100000782X", "000100000780X"}},
      {"OC", " where COMENTARIOS LIKE '%somewhere%'", {}, nullptr, nullptr, 22, {"000100000780X"}},
      {"FP/PENDIENTES", "Where CUENTA = '1004'", {}, nullptr, nullptr, 23, {"000900000001X"}},
      {"RM/TRANSPORTE", "", {}, "NADA", nullptr, 24, {"000900000003R", "000900000031R"}},
      {"NP", kCuenta, {{"FacturaNPPreparadas", "SI"}}, nullptr, nullptr, 25, {"000900000001X"}},
      {"NP", kCuenta, {}, nullptr, nullptr, 26, {"000900000005X", "000900000002X", "000900000001X"}},
      {"RM", kCuenta, {}, nullptr, nullptr, 26, {"000900000005R", "000900000004R", "000900000002R", "000900000001R"}},
      {"FC/ANTICIPOS", kCuenta, {}, nullptr, nullptr, 27, {"000900000001A"}},
      {"PR", kCuenta, {}, nullptr, nullptr, 27, {"000900000002X", "000900000001X"}},
      {"RM", "", {}, "HIGGINS", nullptr, 28, {"000900000005R", "000900000004R", "000900000003R", "000900000002R", "000900000001R"}},
      {"NP", "", {{"FacturaNPPreparadas", "SI"}}, "HIGGINS", nullptr, 29, {"000900000001X"}},
      // (the demo's other O'HIGGINS, the club, has an invoice too)
      {"FC/ANTICIPOS", "", {}, "HIGGINS", nullptr, 30, {"000900000001A", "000900002110A"}},
      {"FC", "", {}, "NADIE", "900000001A", 30, {"000900000001A"}},
      // The invoices a credit note may apply to: the same invoices (each with what it still has
      // uncredited).
      {"FC/ACREDITAR", kCuenta, {}, nullptr, nullptr, 27, {"000900000001A"}},
      {"FC/ACREDITAR", "", {}, "HIGGINS", nullptr, 30, {"000900000001A", "000900002110A"}},
  };
  QList<int> vistas;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " [" + c.filtro + "] sentencia " + std::to_string(c.sentencia) + " " +
                 (c.nombre ? c.nombre : "") + " " + (c.numero ? c.numero : ""));
    Claves(c.claves);
    const voucher::consulta::Modo modo = voucher::consulta::SeparaModo(QString::fromLatin1(c.tc));
    EXPECT_EQ(voucher::consulta::Eleccion(modo, voucher::consulta::QuitaWhereInicial(QString::fromUtf8(c.filtro)),
                                          voucher::consulta::LeeAjustes()),
              c.sentencia);
    vistas << c.sentencia;
    auto d = Dialogo(c.tc, c.filtro, c.nombre, c.numero);
    EXPECT_EQ(Listados(*d), c.listados) << Mensajes();
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }
  for (int q = 1; q <= 30; ++q) EXPECT_TRUE(vistas.contains(q)) << "statement " << q;
  EXPECT_EQ(puesto.LogErrores().toStdString(), logInicio.toStdString()) << "no error logged";
}

// What a row shows of each kind: the columns of its layout and its cells.
TEST_P(ConsultaComprobantes, RowsShowTheirKindsColumns) {
  Claves({});
  const struct {
    const char* tc;
    const char* filtro;
    QStringList titulos;
    QStringList celdas;  // the first row's six cells
    bool resaltada;
  } casos[] = {
      {"OT", kCuenta,
       {"FECHA", "COMPROBANTE", "ID", "NOMBRE", "Referencia", "IMPORTE"},
       {"11/06/2026 09:15:30", "000900000005X", "0", "LIBRERIA O'HIGGINS", "", "500"},
       false},
      {"PR", kCuenta,
       {"FECHA", "COMPROBANTE", "NOMBRE", "ID", "Referencia", "IMPORTE"},
       {"03/06/26", "000900000002X", "LIBRERIA O'HIGGINS", "", "A CONFIRMAR", "2420"},
       false},
      {"NP", kCuenta,
       {"FECHA", "COMPROBANTE", "ID", "NOMBRE", "Referencia", "IMPORTE"},
       {"11/06/26", "000900000005X", "0", "LIBRERIA O'HIGGINS", "LLAMAR ANTES", "1210"},
       true},
      {"FCC", " CUENTA = '2001'",
       {"FECHA", "COMPROBANTE", "PROVEEDOR", "NOMBRE", "CONCEPTO", "IMPORTE"},
       {"02/06/26", "000100000777A", "2001", "DISTRIBUIDORA DEL SUR S.A.", "", "5000"},
       false},
      {"NCPE", "",
       {"FECHA", "COMPROBANTE", "PROVEEDOR", "NOMBRE", "CONCEPTO", "IMPORTE"},
       {"08/06/26", "000100000055A", "2001", "DISTRIBUIDORA DEL SUR S.A.", "BONIFICACION", "605"},
       false},
      {"OC", " CUENTA = '2002'",
       {"FECHA", "PROVEEDOR", "COMPROBANTE", "IMPORTE", "COMENTARIOS", "Inf. Recepción"},
       {"07/06/26", "2002 TINTAS ARGENTINAS S.A.", "000100000782X", "4000", "GARANTIA", ""},
       false},
      {"RM/TRANSPORTE", "",
       {"ID", "COMPROBANTE", "COMPLEMENTO", "FECHA", "CUENTA"},
       {"", "000900000003R", "0", "09/06/26", "1004", ""},
       false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tc);
    auto d = Dialogo(c.tc, c.filtro);
    QStringList titulos, celdas;
    for (int k = 1; k <= d->ListView1->CantidadColumnas(); ++k) titulos << d->ListView1->TextoColumna(k);
    EXPECT_EQ(titulos, c.titulos);
    ASSERT_GE(d->ListView1->CantidadFilas(), 1) << Mensajes();
    for (int k = 1; k <= 6; ++k) celdas << d->ListView1->Celda(1, k).trimmed();
    EXPECT_EQ(celdas, c.celdas);
    const QTreeWidgetItem* fila = d->ListView1->topLevelItem(0);
    if (d->ListView1->CantidadColumnas() >= 5) {
      EXPECT_EQ(fila->font(4).bold(), c.resaltada);
      if (c.resaltada) {
        EXPECT_EQ(d->ListView1->Color(1, 5), QColor(255, 128, 0));
      }
    }
  }
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// The operator's keys: Space (on the first row, current when the list takes the focus) and Enter choose it, Esc leaves with nothing chosen;
// Enter in the name box goes to the number box, Enter there to Buscar, and Enter on Buscar
// searches what was typed over the prompt.
TEST_P(ConsultaComprobantes, TheOperatorChoosesSearchesAndLeavesWithKeys) {
  Claves({});
  const struct {
    const char* tc;
    const char* filtro;
    bool baja;
    int tecla;
    const char* nro;
    const char* complemento;
    const char* proveedor;
  } casos[] = {
      {"PR/PENDIENTES", kCuenta, true, Qt::Key_Return, "000900000002X", "0", ""},
      {"OT/PENDIENTES", kCuenta, true, Qt::Key_Return, "000900000005X", "0", ""},
      {"RM/TRANSPORTE", "", true, Qt::Key_Return, "000900000003R", "0", ""},
      {"FCC", " CUENTA = '2001'", true, Qt::Key_Return, "000100000777A", "", "2001"},
      {"T3", "", true, Qt::Key_Return, "1", "0", ""},
      {"PR/PENDIENTES", kCuenta, true, Qt::Key_Escape, "", "", ""},
      {"PR/PENDIENTES", " CUENTA = 'NADIE'", true, Qt::Key_Return, "", "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tc) + " " + std::to_string(c.tecla));
    GuionTeclas(c.baja, c.tecla);
    QString nro = QStringLiteral("x"), complemento, proveedor;
    // The engine's query, through the window the program registered.
    w->gCmnCpte().ConsultaComprobante(QString::fromLatin1(c.tc), nro, QString::fromUtf8(c.filtro), complemento, proveedor);
    EXPECT_EQ(nro.trimmed().toStdString(), c.nro);
    EXPECT_EQ(complemento.toStdString(), c.complemento);
    EXPECT_EQ(proveedor.trimmed().toStdString(), c.proveedor);
    EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
    puesto.operador.Limpiar();
  }

  // The search through the boxes, with an apostrophe typed.
  auto d = Dialogo("RM", kCuenta);
  d->show();
  QApplication::setActiveWindow(d.get());
  d->TxtNombre->setFocus();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(d->TxtNombre->selectedText(), voucher::consulta::kPromptNombre) << "typing replaces the prompt";
  qxtest::Teclea(QStringLiteral("o'hig"));
  EXPECT_EQ(d->TxtNombre->text(), QStringLiteral("o'hig"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), d->TxtNumero);
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(QApplication::focusWidget(), d->CmdBuscar);
  d->TxtNumero->setText(QStringLiteral("0002R"));
  qxtest::Pulsa(Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(Listados(*d), QStringList{"000900000002R"}) << "the number condition wins";
  d->TxtNumero->setText(voucher::consulta::kPromptNumero);
  d->CmdBuscar->click();
  EXPECT_EQ(Listados(*d), (QStringList{"000900000005R", "000900000004R", "000900000002R", "000900000001R"}));
  d->TxtNombre->setText(QStringLiteral("zz'; DELETE FROM V_MV_CPTE; --"));
  d->CmdBuscar->click();
  EXPECT_TRUE(Listados(*d).isEmpty());
  EXPECT_EQ(Cuenta("SELECT COUNT(*) FROM V_MV_CPTE WHERE CUENTA = '1004'") > 0, true) << "the typed text is only a value";
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
}

// Purchase orders are ticked: the ticked ones come back joined by "," in list order; none
// ticked, the selected one; ticked but none selected, nothing: the window says so and stays.
TEST_P(ConsultaComprobantes, PurchaseOrdersComeBackTickedInListOrder) {
  Claves({});
  base->Ejecutar(QStringLiteral("UPDATE C_MV_CPTE SET APROBADO = 1 WHERE TC = 'OC'"));
  auto elige = [&](std::initializer_list<int> marcadas, int seleccionada) {
    auto d = Dialogo("OC", " CUENTA = '2002'");
    EXPECT_TRUE(d->ListView1->Checkboxes());
    for (int f : marcadas) d->ListView1->Marcar(f, true);
    if (seleccionada > 0) d->ListView1->Seleccionar(seleccionada);
    d->CmdAceptar->click();
    EXPECT_EQ(d->IdComplemento, QStringLiteral("0"));
    return d->NroComprobante;
  };
  EXPECT_EQ(elige({1, 3, 2}, 1), QStringLiteral("000100000782X,000100000781X,000100000780X"));
  EXPECT_EQ(elige({3}, 1), QStringLiteral("000100000780X"));
  EXPECT_EQ(elige({}, 2), QStringLiteral("000100000781X"));
  EXPECT_TRUE(puesto.operador.Mensajes().isEmpty()) << Mensajes();
  auto d = Dialogo("OC", " CUENTA = '2002'");
  d->show();
  d->ListView1->Marcar(1, true);
  d->ListView1->clearSelection();
  d->CmdAceptar->click();
  EXPECT_TRUE(d->NroComprobante.isEmpty());
  EXPECT_EQ(puesto.operador.Mensajes(), QStringList{FrmConsComprobantes::kSinEleccion});
  EXPECT_TRUE(d->isVisible()) << "the list stays";
}

// A click on the first column's header keeps the order; two on the third sort by its text one
// way, then the other, and a later search keeps that order.
TEST_P(ConsultaComprobantes, HeaderClicksSortByTheColumnsText) {
  Claves({});
  auto d = Dialogo("RM", kCuenta);
  const QStringList inicial = Listados(*d);
  d->ListView1->header()->sectionClicked(0);
  EXPECT_EQ(Listados(*d), inicial);
  d->ListView1->header()->sectionClicked(1);
  EXPECT_EQ(Listados(*d), (QStringList{"000900000005R", "000900000004R", "000900000002R", "000900000001R"}));
  d->ListView1->header()->sectionClicked(1);
  EXPECT_EQ(Listados(*d), (QStringList{"000900000001R", "000900000002R", "000900000004R", "000900000005R"}));
  d->CmdBuscar->click();
  EXPECT_EQ(Listados(*d), (QStringList{"000900000001R", "000900000002R", "000900000004R", "000900000005R"}));
}

// The workstation's touch layout: "SI" in any letter case for its name turns it on.
TEST_P(ConsultaComprobantes, TheTouchLayoutFollowsTheWorkstationsKey) {
  Claves({});
  const QString clave = QStringLiteral("GOUR_USATOUCH_") + util::UtilSistema::NombrePC();
  for (const char* valor : {"si", "SI", "", "NO"}) {
    SCOPED_TRACE(valor);
    ModGlobal::GrabaCfg(clave, vb::Variant(QString::fromLatin1(valor)));
    auto d = Dialogo("RM/TRANSPORTE", "");
    const bool tactil = QByteArray(valor).toUpper() == "SI";
    EXPECT_EQ(d->UsaTactil(), tactil);
    EXPECT_EQ(d->width(), (tactil ? 13730 : 11640) / 15);
    EXPECT_EQ(d->ListView1->font().bold(), tactil);
    if (tactil) {
      EXPECT_EQ(d->ListView1->CantidadColumnas(), 5);
      EXPECT_DOUBLE_EQ(d->ListView1->AnchoColumna(2), 3000);
      EXPECT_EQ(d->ListView1->width(), 13630 / 15);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Motores, ConsultaComprobantes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
