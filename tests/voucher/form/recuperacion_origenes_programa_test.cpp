// A voucher made from other vouchers, lost before its save (the program killed with the copy kept
// against a crash), brought back at the next start with "Sí" and saved with F2, stores what the
// same voucher saved at once stores. On a fresh demo company per run and both engines: the
// operator types the sources for 2102 (a delivery note, an order, a budget, two notes or two
// budgets ticked together), loads them into an invoice or a delivery note with their key (F8, F9,
// F12) and saves it with F2 and the real totals dialog; then, on another fresh demo, the same keys
// up to the load, the program started again, the recovery accepted, F2; and once more with the
// program's copy made into a copy of before the source-type label, the delivery place and the
// other-concepts grid were kept (their lines left out), which the recovery works out from the
// sources the copy's lines name. The rows the saves leave are compared whole: the stock the
// voucher moved and the stock on hand, the applications to the sources, the voucher's header (its
// source type and key), its lines with the sources they name and the shares they took, its
// observations (the list of the sources loaded together), and the sources' header rows (finished
// or not). A copy of before whose lines tell no source is not recovered: the operator is told,
// the copy is kept aside, and the voucher typed again saves with its source.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ui/MsgBox.h"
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

QByteArray Lee(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The program's copy at `ruta` made into a copy of before the source-type label, the delivery
// place and the other-concepts grid were kept: their lines left out, the rest as written. The
// label the copy held goes to `etiqueta`.
void CopiaDeAntes(const QString& ruta, QString* etiqueta = nullptr) {
  const QByteArray actual = Lee(ruta);
  ASSERT_FALSE(actual.isEmpty()) << "the program kept its copy";
  QByteArray anterior;
  bool anexo = false;
  for (const QByteArray& linea : actual.split('\n')) {
    if (linea.isEmpty()) continue;
    const QByteArray tipo = linea.left(linea.indexOf('|'));
    if (tipo == "LBLTC" && etiqueta) *etiqueta = QString::fromLatin1(linea.mid(6).chopped(1));
    if (tipo == "LBLTC" || tipo == "LUGARENTREGA" || tipo == "GRID3" || tipo == "ROW3") {
      anexo = true;
      continue;
    }
    anterior += linea + '\n';
  }
  ASSERT_TRUE(anexo) << "the program's copy holds the label";
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(anterior);
}

// How a run's voucher reaches its save: at once, or brought back after a crash from the program's
// copy as it writes it, or from that copy made into one of before.
enum class Vuelta { AlMomento, Recuperada, RecuperadaDeAntes };

const char* NombreVuelta(Vuelta v) {
  switch (v) {
    case Vuelta::AlMomento: return "saved at once";
    case Vuelta::Recuperada: return "recovered";
    case Vuelta::RecuperadaDeAntes: return "recovered from a copy of before";
  }
  return "";
}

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
  // What the save of voucher `tc` `fc`, made from the sources `origenes` ("type key"), left: its
  // header, lines, line shares, stock rows and observations (the list of the sources loaded
  // together among them), its applications, the sources' headers and the stock on hand of the
  // sources' articles.
  QStringList Grabado(const QString& tc, const QString& fc, const QStringList& origenes) const {
    const QString cpte = QStringLiteral("TC = '%1' AND IDCOMPROBANTE = '%2'").arg(tc, fc);
    QStringList r;
    r << Filas(QStringLiteral("V_MV_CPTE"), cpte, QStringLiteral("TC"));
    r << Filas(QStringLiteral("V_MV_CPTEINSUMOS"), cpte, QStringLiteral("SECUENCIA"));
    r << Filas(QStringLiteral("V_MV_CPTEINSUMOS_ORIGENES"), cpte, QStringLiteral("SECUENCIA, TC_ORIGEN, IDCOMPROBANTEORIGEN"));
    r << Filas(QStringLiteral("V_MV_STOCK"), cpte, QStringLiteral("IDARTICULO, IDDEPOSITO, CANTIDAD"));
    r << Filas(QStringLiteral("V_MV_CPTE_OBSERV"), cpte, QStringLiteral("TIPO_OBS, SECUENCIA"));
    r << Filas(QStringLiteral("MV_APLICACION"),
               QStringLiteral("TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'").arg(tc, fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1)),
               QStringLiteral("TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN"));
    for (const QString& o : origenes) {
      r << Filas(QStringLiteral("V_MV_CPTE"),
                 QStringLiteral("TC = '%1' AND IDCOMPROBANTE = '%2'").arg(o.section(QLatin1Char(' '), 0, 0), o.section(QLatin1Char(' '), 1)),
                 QStringLiteral("TC"));
    }
    for (const char* articulo : {"1", "2", "6", "9"}) r << QStringLiteral("stock %1: %2").arg(QLatin1String(articulo)).arg(Stock(articulo));
    return r;
  }
  // Rows of the applications of voucher `tc` `fc`.
  long Aplicaciones(const QString& tc, const QString& fc) const {
    return Cuenta(QStringLiteral("SELECT COUNT(*) FROM MV_APLICACION WHERE TC = '%1' AND SUCURSAL = '%2' AND NUMERO = '%3' AND LETRA = '%4'")
                      .arg(tc, fc.mid(0, 4), fc.mid(4, 8), fc.mid(12, 1)));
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
  // A new voucher of type `tc` for `cuenta`, its header entered up to the lines.
  void Nuevo(const char* tc, const char* cuenta) {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    Comprobante(tc, cuenta, {});
  }
  void Factura(const char* cuenta) { Nuevo("FC", cuenta); }
  // The voucher of `caso` saved at once, then on other demos saved after a recovery from the
  // program's copy and from that copy made into one of before: the rows of the saves, compared.
  void Corre(const Caso& caso);

  bool primera = true;  // the run on the fixture's own demo is still to come
};

struct Caso {
  const char* nombre;
  const char* clave;  // the run's setting, when any
  const char* valor;
  // The sources typed and saved, as "type key".
  std::function<QStringList(RecuperacionOrigenes&)> origenes;
  // The voucher on screen, its header entered: the sources loaded into it.
  std::function<void(RecuperacionOrigenes&, const QStringList&)> carga;
  const char* cuenta;  // the voucher's customer
  const char* medio;   // the payment of a cash sale, when it is one
  const char* lineas;  // what the load shows, "code quantity" joined by " ; "
  long aplicaciones;   // application rows of the voucher saved at once
  const char* tc = "FC";             // the voucher made from the sources
  const char* cantidad = nullptr;    // typed over the first line's quantity, when given
  int finalizaPedido = 0;            // the answer to the order's finalisation the save asks (0: none asked)
};

// The keys of `origenes` without their type.
QStringList Claves(const QStringList& origenes) {
  QStringList l;
  for (const QString& o : origenes) l << o.section(QLatin1Char(' '), 1);
  return l;
}

void RecuperacionOrigenes::Corre(const Caso& c) {
  QStringList esperado;
  QString etiqueta;  // the source-type label the load showed
  for (const Vuelta vuelta : {Vuelta::AlMomento, Vuelta::Recuperada, Vuelta::RecuperadaDeAntes}) {
    SCOPED_TRACE(NombreVuelta(vuelta));
    OtraBase();
    ASSERT_NO_FATAL_FAILURE(ArrancaCon(c.clave, c.valor));
    const QStringList origenes = c.origenes(*this);
    ASSERT_NO_FATAL_FAILURE(Nuevo(c.tc, c.cuenta));
    c.carga(*this, origenes);
    ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), c.lineas) << Mensajes();
    if (c.cantidad) {
      ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, c.cantidad));
    }
    const QString lineas = Lineas().join(QStringLiteral(" ; "));
    const QString id = Clave13();
    if (vuelta == Vuelta::AlMomento) etiqueta = qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text();
    if (vuelta != Vuelta::AlMomento) {
      QString etiquetaCopia;
      std::function<void(const QString&)> entretanto;
      if (vuelta == Vuelta::RecuperadaDeAntes) entretanto = [&etiquetaCopia](const QString& copia) { CopiaDeAntes(copia, &etiquetaCopia); };
      ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, entretanto));
      if (vuelta == Vuelta::RecuperadaDeAntes) {
        EXPECT_EQ(etiquetaCopia, etiqueta) << "the label the copy held";
      }
      ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")), lineas) << "brought back " << Mensajes();
      ASSERT_EQ(Clave13(), id);
      EXPECT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), etiqueta);
      for (const auto& caja : avisosReinicio) {
        EXPECT_TRUE(caja.prompt.contains(QLatin1String("Desea recuperarla")) || caja.prompt.contains(QLatin1String("TQ_ESTADISTICAS")))
            << "nothing but the offer is told: " << caja.prompt.toStdString();
      }
    }
    puesto.operador.Limpiar();
    if (c.finalizaPedido) {
      // The save asks whether the order taken in part is finished; nothing else is told.
      puesto.operador.ResponderMsgBox(c.finalizaPedido, QStringLiteral("Desea Finalizar la Nota de Pedido?"));
      PulsaGrabar(c.medio);
      EXPECT_EQ(puesto.operador.Pendientes(), 0) << "the order's finalisation is asked " << Mensajes();
      EXPECT_EQ(puesto.operador.Mensajes().size(), 1) << Mensajes();
      ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
      puesto.operador.Limpiar();
    } else {
      ASSERT_NO_FATAL_FAILURE(Graba(c.medio));
    }
    const QStringList guardado = Grabado(QString::fromLatin1(c.tc), id, origenes);
    if (vuelta == Vuelta::AlMomento) {
      esperado = guardado;
      EXPECT_EQ(Aplicaciones(QString::fromLatin1(c.tc), id), c.aplicaciones);
      continue;
    }
    for (qsizetype i = 0; i < std::max(esperado.size(), guardado.size()); ++i)
      EXPECT_EQ(guardado.value(i).toStdString(), esperado.value(i).toStdString()) << "row " << i;
  }
}

// The invoice from one delivery note, one order, one budget, two notes or two budgets, and the
// delivery note that takes part of an order (the save asks whether to finish the order): saved
// after a recovery, from the program's copy or from a copy of before, it moves the same stock
// (none for the invoiced notes, which moved it), writes the same applications, names the same
// source and source lines, takes the same shares and leaves the sources finished or open alike.
TEST_P(RecuperacionOrigenes, ARecoveredVoucherStoresWhatTheSameVoucherSavedAtOnceStores) {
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
      {"a delivery note taking 3 of an order of 5", nullptr, nullptr,
       [](RecuperacionOrigenes& t) { return QStringList{QStringLiteral("NP ") + t.Guarda("NP", {{"1", "5"}})}; },
       [](RecuperacionOrigenes& t, const QStringList& o) { t.EligeCon(Qt::Key_F9, Claves(o)[0]); }, "2102", nullptr, "1 5", 1,
       "RM", "3", ui::vbYes},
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

// A copy of before whose lines tell no source: a credit note of part of an invoice, the invoice
// typed in its applied fields (the window copies its lines, which keep no source of their own).
// Brought back it would be saved as a credit note of no voucher; the recovery refuses it and tells
// the operator why and where the copy was kept aside (archived whole, the live copy gone, no offer
// at the next start), the window stands on a new voucher, and the credit note typed again saves
// as a credit note of the invoice.
TEST_P(RecuperacionOrigenes, ACopyOfBeforeWhoseLinesTellNoSourceIsRefusedAndKeptAside) {
  ASSERT_NO_FATAL_FAILURE(ArrancaCon(nullptr, nullptr));
  const QString cuentaNueva = Campo("CUENTA");  // what a new voucher's account box shows
  const QString rm = Guarda("RM", {{"1", "5"}});
  ASSERT_NO_FATAL_FAILURE(Factura("2102"));
  EligeCon(Qt::Key_F8, rm);
  const QString fc = Clave13();
  ASSERT_NO_FATAL_FAILURE(Graba());
  // The credit note of 2 of the invoice's 5, typed.
  const auto nota = [&] {
    QApplication::setActiveWindow(w.get());
    QApplication::processEvents();
    ASSERT_NO_FATAL_FAILURE(TipoYCuenta("NC", "2102"));
    CampoAplicado("AP_SUCURSAL", fc.mid(0, 4));
    CampoAplicado("AP_NUMERO", fc.mid(4, 8));
    CampoAplicado("AP_LETRA", fc.mid(12, 1));
    ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
    ASSERT_EQ(qxtest::Control<QLabel>(*w, QStringLiteral("lblTC"))->text(), QStringLiteral("FC"));
    ASSERT_EQ(Lineas().join(QStringLiteral(" ; ")).toStdString(), "1 5") << "the invoice's lines copied";
    ASSERT_NO_FATAL_FAILURE(CambiaCantidad(1, "2"));
    puesto.operador.Limpiar();
  };
  ASSERT_NO_FATAL_FAILURE(nota());
  const QString carpeta = ModAutoSaveCarga::CarpetaTemporal();
  const QStringList antes = QDir(carpeta).entryList({QStringLiteral("*.asv")}, QDir::Files);
  QByteArray anterior;
  QString vivo;
  ASSERT_NO_FATAL_FAILURE(Reinicia(nullptr, true, [&](const QString& copia) {
    CopiaDeAntes(copia);
    anterior = Lee(copia);
    vivo = copia;
  }));

  // Told once, after the offer: why, and where the copy lies.
  QStringList nuevos = QDir(carpeta).entryList({QStringLiteral("*.asv")}, QDir::Files);
  for (const QString& a : antes) nuevos.removeAll(a);
  ASSERT_EQ(nuevos.size(), 1) << nuevos.join(QLatin1Char(' ')).toStdString();
  EXPECT_TRUE(nuevos[0].contains(QLatin1String("SINORIGEN_"))) << nuevos[0].toStdString();
  const QString archivo = carpeta + nuevos[0];
  EXPECT_EQ(Lee(archivo), anterior) << "kept whole";
  EXPECT_FALSE(QFile::exists(vivo));
  int avisos = 0;
  for (const auto& caja : avisosReinicio) {
    if (!caja.prompt.startsWith(QLatin1String("La carga pendiente sin grabar no se recupero:"))) continue;
    ++avisos;
    EXPECT_TRUE(caja.prompt.contains(QLatin1String("version anterior del programa"))) << caja.prompt.toStdString();
    EXPECT_TRUE(caja.prompt.contains(QStringLiteral("La copia quedo guardada en:\r\n") + archivo)) << caja.prompt.toStdString();
    EXPECT_TRUE(caja.prompt.endsWith(QLatin1String("Cargue el comprobante de nuevo."))) << caja.prompt.toStdString();
    EXPECT_EQ(caja.titulo, QStringLiteral("Aviso al Operador"));
    EXPECT_EQ(caja.estilo & 0x70, ui::vbExclamation);
  }
  EXPECT_EQ(avisos, 1);
  // A new voucher on screen.
  EXPECT_TRUE(Lineas().isEmpty());
  EXPECT_EQ(Campo("CUENTA"), cuentaNueva);

  // Typed again, it is saved as the credit note of the invoice; the next start offers nothing.
  ASSERT_NO_FATAL_FAILURE(nota());
  const QString nc = Clave13();
  puesto.operador.Limpiar();
  PulsaGrabar();
  ASSERT_FALSE(w->Comprobante.ErrorValidacion) << Mensajes();
  const QString donde = QStringLiteral(" FROM V_MV_CPTE WHERE TC = 'NC' AND IDCOMPROBANTE = '%1'").arg(nc);
  ASSERT_EQ(Cuenta(QStringLiteral("SELECT COUNT(*)") + donde), 1) << Mensajes();
  EXPECT_EQ(Texto(QStringLiteral("SELECT TCORIGEN") + donde), QStringLiteral("FC"));
  EXPECT_EQ(Texto(QStringLiteral("SELECT COMPROBANTEORIGEN") + donde), fc);
  ASSERT_NO_FATAL_FAILURE(Reinicia());
  for (const auto& caja : avisosReinicio) EXPECT_FALSE(caja.prompt.contains(QLatin1String("Desea recuperarla")));
}

INSTANTIATE_TEST_SUITE_P(Motores, RecuperacionOrigenes, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
