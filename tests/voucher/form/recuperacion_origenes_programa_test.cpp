// A voucher made from other vouchers, lost before its save (the program killed with the copy kept
// against a crash), brought back at the next start with "Sí" and saved with F2, stores what the
// same voucher saved at once stores. On a fresh demo company per run and both engines: the
// operator types the sources for 2102 (a delivery note, an order, a budget, two notes or two
// budgets ticked together), loads them into an invoice with their key (F8, F9, F12) and saves it
// with F2 and the real totals dialog; then, on another fresh demo, the same keys up to the load,
// the program started again, the recovery accepted, F2. The rows the two saves leave are compared
// whole: the stock the invoice moved and the stock on hand, the applications to the sources, the
// invoice's header (its source type and key), its lines with the sources they name and the shares
// they took, and the sources' header rows (finished or not).
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <functional>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/util/Valores.h"
#include "voucher/form/DemoAMano.h"
#include "voucher/form/EligeEnConsulta.h"

namespace {

// Columns whose value two runs of one voucher necessarily give apart: the rows' identities, the
// save's clock and its attempt mark. A closing date is compared as present or absent.
const QStringList kDistintas = {QStringLiteral("ID"), QStringLiteral("FECHAHORA_GRABACION"), QStringLiteral("MARCA_GRABACION"),
                                QStringLiteral("FECHAHORA_MODIFICACION")};
const QStringList kPresentes = {QStringLiteral("FECHAFINALIZACION")};

struct Caso;

class RecuperacionOrigenes : public qxtest::DemoAMano {
 protected:
  void SetUp() override { ProgramaDemo::SetUp(); }  // each run starts the program on its own demo

 public:
  using DemoAMano::Clave13;
  using DemoAMano::Guarda;
  // The loading key `tecla`; the operator walks down to `clave` in the query window and takes it.
  void EligeCon(int tecla, const QString& clave) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    EXPECT_TRUE(qxtest::EligeSiListado(puesto, *w, [this, tecla] { TeclaVentana(tecla); }, clave)) << "listed " << Mensajes();
  }
  // The loading key `tecla` answered Yes to the consolidated `pregunta`: the rows of `claves`
  // ticked in the tick list and accepted.
  void TildaCon(int tecla, const QString& pregunta, const QStringList& claves) {
    QStringList listados;
    puesto.operador.ResponderMsgBox(ui::vbYes, pregunta);
    qxtest::TildaEnLista(puesto, claves, listados);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    TeclaVentana(tecla);
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    EXPECT_EQ(puesto.operador.Pendientes(), 0) << Mensajes();
  }

  // The rows of `tabla` that `donde` selects, ordered by `orden`, each as its columns
  // "NAME=value" joined by "|": every column but those two runs give apart.
  QStringList Filas(const QString& tabla, const QString& donde, const QString& orden) const {
    QStringList filas;
    ado::RecordsetPtr rs =
        base->conexion().Execute(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE ") + donde + QStringLiteral(" ORDER BY ") + orden);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
      QStringList columnas;
      for (int i = 0; i < rs->Fields().Count(); ++i) {
        const ado::Field& f = rs->Fields().Item(i);
        const QString nombre = f.Name().toUpper();
        if (kDistintas.contains(nombre)) continue;
        const vb::Variant v = f.Value();
        const QString texto = v.IsNull() ? QStringLiteral("<null>")
                              : kPresentes.contains(nombre) ? QStringLiteral("<set>")
                                                            : vb::Trim(vb::CStr(v));
        columnas << nombre + QLatin1Char('=') + texto;
      }
      filas << tabla + QLatin1Char(' ') + columnas.join(QLatin1Char('|'));
    }
    return filas;
  }
  // What the save of invoice `fc`, made from the sources `origenes` ("type key"), left: its
  // header, lines, line shares and stock rows, its applications, the sources' headers and the
  // stock on hand of the sources' articles.
  QStringList Grabado(const QString& fc, const QStringList& origenes) const {
    const QString cpte = QStringLiteral("TC = 'FC' AND IDCOMPROBANTE = '%1'").arg(fc);
    QStringList r;
    r << Filas(QStringLiteral("V_MV_CPTE"), cpte, QStringLiteral("TC"));
    r << Filas(QStringLiteral("V_MV_CPTEINSUMOS"), cpte, QStringLiteral("SECUENCIA"));
    r << Filas(QStringLiteral("V_MV_CPTEINSUMOS_ORIGENES"), cpte, QStringLiteral("SECUENCIA, TC_ORIGEN, IDCOMPROBANTEORIGEN"));
    r << Filas(QStringLiteral("V_MV_STOCK"), cpte, QStringLiteral("IDARTICULO, IDDEPOSITO, CANTIDAD"));
    r << Filas(QStringLiteral("MV_APLICACION"),
               QStringLiteral("TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'").arg(fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1)),
               QStringLiteral("TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN"));
    for (const QString& o : origenes) {
      r << Filas(QStringLiteral("V_MV_CPTE"),
                 QStringLiteral("TC = '%1' AND IDCOMPROBANTE = '%2'").arg(o.section(QLatin1Char(' '), 0, 0), o.section(QLatin1Char(' '), 1)),
                 QStringLiteral("TC"));
    }
    for (const char* articulo : {"1", "2", "6", "9"}) r << QStringLiteral("stock %1: %2").arg(QLatin1String(articulo)).arg(Stock(articulo));
    return r;
  }
  // Rows of the applications of invoice `fc`.
  long Aplicaciones(const QString& fc) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = 'FC' AND SUCURSAL = '%1' AND NUMERO = '%2' AND LETRA = '%3'")
                      .arg(fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1)));
  }

  // Each run after the first on a demo company of its own, with no copy of an earlier run's
  // voucher left in the workstation's folder.
  void OtraBase() {
    if (!primera) {
      TearDown();
      ProgramaDemo::SetUp();
    }
    primera = false;
    QDir carpeta(puesto.CarpetaTemporal());
    for (const QString& copia : carpeta.entryList({QStringLiteral("CargasAutosave_*")}, QDir::Files)) carpeta.remove(copia);
    puesto.operador.Limpiar();
  }
  // The program started on the demo, with the setting `clave` = `valor` when given; the demo's
  // budgets are offered whatever their age.
  void ArrancaCon(const char* clave, const char* valor) {
    if (clave) {
      Arranca({{"VigenciaPresupuestos", "0"}, {clave, valor}});
    } else {
      Arranca({{"VigenciaPresupuestos", "0"}});
    }
  }
  // A new invoice for `cuenta`, its header entered up to the lines.
  void Factura(const char* cuenta) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante("FC", cuenta, {});
  }
  // The invoice of `caso` saved at once, then on another demo saved after a recovery: the rows
  // of both saves, compared.
  void Corre(const Caso& caso);

  bool primera = true;  // the run on the fixture's own demo is still to come
};

struct Caso {
  const char* nombre;
  const char* clave;  // the run's setting, when any
  const char* valor;
  // The sources typed and saved, as "type key".
  std::function<QStringList(RecuperacionOrigenes&)> origenes;
  // The invoice on screen, its header entered: the sources loaded into it.
  std::function<void(RecuperacionOrigenes&, const QStringList&)> carga;
  const char* cuenta;  // the invoice's customer
  const char* medio;   // the payment of a cash sale, when it is one
  const char* lineas;  // what the load shows, "code quantity" joined by " ; "
  long aplicaciones;   // application rows of the invoice saved at once
};

// The keys of `origenes` without their type.
QStringList Claves(const QStringList& origenes) {
  QStringList l;
  for (const QString& o : origenes) l << o.section(QLatin1Char(' '), 1);
  return l;
}

void RecuperacionOrigenes::Corre(const Caso& c) {
  QStringList esperado;
  for (const bool recupera : {false, true}) {
    SCOPED_TRACE(recupera ? "recovered" : "saved at once");
    OtraBase();
    ASSERT_NO_FATAL_FAILURE(ArrancaCon(c.clave, c.valor));
    const QStringList origenes = c.origenes(*this);
    ASSERT_NO_FATAL_FAILURE(Factura(c.cuenta));
    c.carga(*this, origenes);
    ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), c.lineas) << Mensajes();
    const QString fc = Clave13();
    if (recupera) {
      ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
      ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), c.lineas) << "brought back " << Mensajes();
      ASSERT_EQ(Clave13(), fc);
    }
    puesto.operador.Limpiar();
    ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    const QStringList guardado = Grabado(fc, origenes);
    if (!recupera) {
      esperado = guardado;
      EXPECT_EQ(Aplicaciones(fc), c.aplicaciones);
      continue;
    }
    for (qsizetype i = 0; i < std::max(esperado.size(), guardado.size()); ++i)
      EXPECT_EQ(guardado.value(i).toStdString(), esperado.value(i).toStdString()) << "row " << i;
  }
}

// The invoice from one delivery note, one order, one budget, two notes or two budgets: saved
// after a recovery it moves the same stock (none for the notes, which moved it), writes the same
// applications, names the same source and source lines, takes the same shares and leaves the
// sources finished or open alike.
TEST_P(RecuperacionOrigenes, ARecoveredInvoiceStoresWhatTheSameInvoiceSavedAtOnceStores) {
  // The demo's budgets of 3061 (schema/demo/carga_consolidada.sql) are a cash sale's.
  const QString pr61 = QStringLiteral("PR 000900000061X"), pr62 = QStringLiteral("PR 000900000062X");
  const Caso casos[] = {
      {"a delivery note", nullptr, nullptr,
       [](RecuperacionOrigenes& t) { return QStringList{QStringLiteral("RM ") + t.Guarda("RM", {{"1", "5"}})}; },
       [](RecuperacionOrigenes& t, const QStringList& o) { t.EligeCon(Qt::Key_F8, Claves(o)[0]); }, "2102", nullptr, "1 5", 1},
      {"an order", nullptr, nullptr,
       [](RecuperacionOrigenes& t) { return QStringList{QStringLiteral("NP ") + t.Guarda("NP", {{"1", "5"}})}; },
       [](RecuperacionOrigenes& t, const QStringList& o) { t.EligeCon(Qt::Key_F9, Claves(o)[0]); }, "2102", nullptr, "1 5", 1},
      {"a budget", nullptr, nullptr, [&](RecuperacionOrigenes&) { return QStringList{pr62}; },
       [](RecuperacionOrigenes& t, const QStringList& o) { t.EligeCon(Qt::Key_F12, Claves(o)[0]); }, "3061", "EF", "6 3", 1},
      {"two delivery notes ticked together", "FacRMConsOpcional", "SI",
       [](RecuperacionOrigenes& t) {
         const QString uno = t.Guarda("RM", {{"1", "3"}});
         return QStringList{QStringLiteral("RM ") + uno, QStringLiteral("RM ") + t.Guarda("RM", {{"1", "2"}, {"2", "1"}})};
       },
       [](RecuperacionOrigenes& t, const QStringList& o) {
         t.TildaCon(Qt::Key_F8, QStringLiteral("Desea realizar una consulta de remitos consolidados?"), Claves(o));
       },
       "2102", nullptr, "1 5 ; 2 1", 2},
      {"two budgets ticked together", "FacPRConsOpcional", "SI", [&](RecuperacionOrigenes&) { return QStringList{pr61, pr62}; },
       [](RecuperacionOrigenes& t, const QStringList& o) {
         t.TildaCon(Qt::Key_F12, QStringLiteral("Desea realizar una consulta de presupuestos consolidados?"), Claves(o));
       },
       "3061", "EF", "6 5 ; 9 1", 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Corre(c);
  }
}

// The delivery note of an invoice saved after a recovery counts as invoiced, as it does when the
// invoice was saved at once: the note-correction start mode refuses it.
TEST_P(RecuperacionOrigenes, ANoteInvoicedAfterARecoveryIsRefusedForCorrection) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon(nullptr, nullptr));
  const QString rm = Guarda("RM", {{"1", "5"}});
  ASSERT_NO_FATAL_FAILURE(Factura("2102"));
  EligeCon(Qt::Key_F8, rm);
  ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true));
  ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), "1 5") << Mensajes();
  puesto.operador.Limpiar();
  ASSERT_NO_FATAL_FAILURE(Graba());
  ASSERT_NO_FATAL_FAILURE(Reinicia(" @ParametroAdicional=ModificacionRemitos;"));
  TecleaGuardado("RM", rm);
  EXPECT_THAT(Mensajes(), ::testing::HasSubstr("El Comprobante ya fue Facturado...")) << Mensajes();
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperacionOrigenes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
