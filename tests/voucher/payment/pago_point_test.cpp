// The card-terminal charge: the charge window frmPagoPoint and its service client ModPagoPoint
// against the provider's stand-in (qxtest::ServidorPoint, HTTPS on 127.0.0.1), on both engines:
// an approved payment, a rejection and its retry, the provider's failures, a close or a cancel
// while an order is awaited (and a payment completed just before it), the cash box without
// readers, and the totals dialog charging a row through the real window. The operator works
// the window with keys; the program's clock drives the polling.
#include <QApplication>
#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "app/lib/Servicios.h"
#include "support/ServidorPoint.h"
#include "voucher/payment/EsperaReloj.h"
#include "voucher/payment/ModPagoPoint.h"
#include "voucher/payment/Pagos.h"
#include "voucher/payment/widgets/frmPagoPoint.h"

using namespace pagostest;
using payment::frmPagoPoint;
using qxtest::ServidorPoint;

namespace {

const QString kToken = QStringLiteral("APP_USR-7714-0021-secreto-de-prueba");
const QString kReferencia = QStringLiteral("VTA-1-20240115103000");

struct Accion {
  QString tc, id, tipo, texto, cuenta;
};

class PagoPoint : public Pagos {
 protected:
  QStringList Filas() const {
    const QString g = ModPagoPoint::kGrupoPoint;
    return {QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '") + kToken + QStringLiteral("' WHERE CLAVE = 'Point_Token'"),
            ClaveGrupo(g, QStringLiteral("Point_URL"), srv.Url()),
            ClaveGrupo(g, QStringLiteral("Point_ArchivoCA"), ca.ArchivoCA()),
            ClaveGrupo(g, QStringLiteral("Point_SegundosLlamada"), QStringLiteral("1")),
            ClaveGrupo(g, QStringLiteral("Point_Lectores_Caja_1"), QStringLiteral("T1")),
            ClaveGrupo(g, QStringLiteral("Point_Lectores_Caja_2"), QStringLiteral(" T1 , ,T2 ")),
            ClaveGrupo(g, QStringLiteral("Point_Lectores_Caja_3"), QStringLiteral(" "))};
  }

  // A window prepared for a charge of `importe` from cash box `caja`.
  std::shared_ptr<frmPagoPoint> Ventana(const QString& caja, const char* importe = "1000") {
    auto w = std::make_shared<frmPagoPoint>();
    w->PrepararCobro(M(importe), caja, kReferencia, QStringLiteral("MP"), QStringLiteral("FC"),
                     QStringLiteral("000100000191B"));
    return w;
  }

  // Shows the window modally as the totals dialog does; `guion` works it while it is on screen.
  void Cobra(frmPagoPoint& w, const std::function<void(frmPagoPoint&)>& guion) {
    operador.GuionModal(QStringLiteral("frmPagoPoint"), [&](QObject*) {
      w.show();
      guion(w);
      return 0;
    });
    w.Show(1);
  }

  // Window events and the program's clock run until `hasta` holds; false after 15 s.
  bool Hasta(const std::function<bool()>& hasta) { return qxtest::HastaConReloj(puesto.reloj, hasta); }
  // A key on the control that has the window's focus (the window itself when none has it).
  static void Pulsa(frmPagoPoint& w, int tecla, const QString& texto = QString()) {
    QWidget* destino = w.focusWidget() ? w.focusWidget() : &w;
    Tecla(destino, tecla, Qt::NoModifier, texto);
    QApplication::processEvents();
  }

  std::vector<Accion> Acciones() {
    std::vector<Accion> filas;
    ado::Recordset rs;
    QString sql = QStringLiteral("SELECT TC, IdComprobante, Tipo_accion, SYSTEMUSER, Cuenta FROM V_MV_CPTEACCIONES ORDER BY ID");
    data::SesionDatos::Actual().DbDllPrincipal().AbrirRecordset(sql, rs);
    for (; !rs.Eof(); rs.MoveNext()) {
      filas.push_back({util::TextoCampo(rs.Fields(QStringLiteral("TC"))).trimmed(),
                       util::TextoCampo(rs.Fields(QStringLiteral("IdComprobante"))).trimmed(),
                       util::TextoCampo(rs.Fields(QStringLiteral("Tipo_accion"))).trimmed(),
                       util::TextoCampo(rs.Fields(QStringLiteral("SYSTEMUSER"))),
                       util::TextoCampo(rs.Fields(QStringLiteral("Cuenta"))).trimmed()});
    }
    return filas;
  }
  // The state words of the state rows, in order.
  QStringList Estados() {
    QStringList e;
    static const QRegularExpression estado(QStringLiteral("^pago de point importe \\S+ estado: (\\S+) fecha hora alta: "));
    for (const Accion& a : Acciones()) {
      const auto m = estado.match(a.texto);
      if (m.hasMatch()) e << m.captured(1);
    }
    return e;
  }
  const Accion* FilaAccion(const QString& comienzo) {
    filas_ = Acciones();
    for (const Accion& a : filas_) {
      if (a.texto.startsWith(comienzo)) return &a;
    }
    return nullptr;
  }
  QStringList Rutas(int desde = 0) const {
    QStringList r;
    const auto pedidos = srv.Pedidos();
    for (size_t i = static_cast<size_t>(desde); i < pedidos.size(); ++i)
      r << QString::fromUtf8(pedidos[i].metodo + ' ' + pedidos[i].ruta);
    return r;
  }
  // The token went in every request and nowhere else: no action row, no box the operator saw.
  void TokenEnNingunaParte() {
    for (const auto& p : srv.Pedidos()) EXPECT_TRUE(p.autorizado) << p.ruta.constData();
    for (const Accion& a : Acciones()) EXPECT_FALSE(a.texto.contains(kToken)) << "an action row holds the token";
    for (const auto& c : operador.Mostradas()) EXPECT_FALSE(c.prompt.contains(kToken)) << "a box shows the token";
  }

  QTemporaryDir pki;
  qxtest::AutoridadPrueba ca{pki.path()};
  ServidorPoint srv{kToken, ca};
  std::vector<Accion> filas_;
};

TEST_P(PagoPoint, ElPagoAprobadoDevuelveObservacionYCuotasYDejaLosEstados) {
  QX_ABRIR(Filas());
  ServidorPoint::Pago pago;
  pago.id = QStringLiteral("PAY-77");
  pago.pagado = QStringLiteral("1000.50");
  srv.Guion(2, QStringLiteral("processed"), pago);
  auto w = Ventana(QStringLiteral("1"));
  int estadosVistos = 0;
  Cobra(*w, [&](frmPagoPoint& v) {
    // One reader: the order goes at once, and the window waits showing the terminal.
    ASSERT_TRUE(Hasta([&] { return !v.OrdenId().isEmpty(); }));
    EXPECT_EQ(v.EstadoMostrado(), 2);
    EXPECT_EQ(v.lblTerminal->text(), "Terminal: T1");
    EXPECT_EQ(v.lblImporte->text(), "$ 1.000,00");
    EXPECT_FALSE(v.cmdCancelar->isEnabled()) << "no Cancelar while the order is awaited";
    estadosVistos = 1;
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
  });
  EXPECT_EQ(estadosVistos, 1);
  EXPECT_EQ(w->EstadoMostrado(), 3);
  EXPECT_EQ(w->lblTitulo->text(), "Pago aprobado");
  EXPECT_TRUE(w->Aprobado());
  EXPECT_EQ(w->ObservacionPreparada(), "Point|Tarjeta|MASTER|Credito|3 cuotas|Term T1|Pago PAY-77");
  EXPECT_EQ(w->CuotasResultado(), "3");
  EXPECT_EQ(w->ImporteCobrado(), M("1000.5"));
  EXPECT_EQ(w->PagoIdResultado(), "PAY-77");
  EXPECT_EQ(w->TipoRealResultado(), "Tarjeta");

  // The order as the provider wants it, then three readings with no key.
  const auto pedidos = srv.Pedidos();
  ASSERT_EQ(Rutas(), QStringList({"POST /v1/orders", "GET /v1/orders/ORD00000001", "GET /v1/orders/ORD00000001",
                                  "GET /v1/orders/ORD00000001"}));
  EXPECT_EQ(pedidos[0].cuerpo,
            "{\"type\":\"point\",\"external_reference\":\"VTA-1-20240115103000\",\"description\":\"Venta\","
            "\"transactions\":{\"payments\":[{\"amount\":\"1000.00\"}]},"
            "\"config\":{\"point\":{\"terminal_id\":\"T1\",\"print_on_terminal\":\"no_ticket\"}}}");
  EXPECT_EQ(pedidos[0].tipo, "application/json");
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^20240115103000\\d{10}$")).match(QString::fromLatin1(pedidos[0].clave)).hasMatch())
      << pedidos[0].clave.constData();
  EXPECT_TRUE(pedidos[1].clave.isEmpty());

  EXPECT_EQ(Estados(), QStringList({"iniciado", "en_curso", "aprobado"}));
  const Accion* aprobado = FilaAccion(QStringLiteral("pago de point importe 1.000,00 estado: aprobado"));
  ASSERT_NE(aprobado, nullptr);
  EXPECT_EQ(aprobado->tc, "FC");
  EXPECT_EQ(aprobado->id, "000100000191B");
  EXPECT_EQ(aprobado->tipo, "A");
  // The whole text, cut to 255 characters as every state row.
  const QString hora = aprobado->texto.mid(QStringLiteral("pago de point importe 1.000,00 estado: aprobado fecha hora alta: ").size(), 19);
  EXPECT_EQ(aprobado->texto,
            (QStringLiteral("pago de point importe 1.000,00 estado: aprobado fecha hora alta: ") + hora +
             " pago: PAY-77 tipo: Tarjeta marca: MASTER creddeb: Credito cuotas: 3 detalle: Pago aprobado. FechaHora: " + hora +
             ". Pago: PAY-77. Tipo: Tarjeta. Marca: MASTER. Tipo tarjeta: Credito. Cuotas: 3. Importe: $1000. Terminal: T1. "
             "Op: ORD00000001. Caja: 1. IdComprobante: 000100000191B. Importe Final:1000.5")
                .left(255));
  EXPECT_TRUE(hora.startsWith("15/01/2024 10:3")) << hora.toStdString();
  const Accion* en_curso = FilaAccion(QStringLiteral("pago de point importe 1.000,00 estado: en_curso"));
  ASSERT_NE(en_curso, nullptr);
  EXPECT_TRUE(en_curso->texto.endsWith(" op: ORD00000001 terminal: T1")) << en_curso->texto.toStdString();
  TokenEnNingunaParte();
}

TEST_P(PagoPoint, ElRechazoSeReintentaReleyendoPrimeroLaOrdenAnterior) {
  QX_ABRIR(Filas());
  srv.Guion(0, QStringLiteral("failed"));
  auto w = Ventana(QStringLiteral("2"));
  Cobra(*w, [&](frmPagoPoint& v) {
    // Two readers: the operator chooses; "Cobrar" with none chosen only tells.
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 1; }));
    ASSERT_EQ(v.cboLector->count(), 2);
    EXPECT_EQ(v.cboLector->itemText(1), "T2");
    EXPECT_EQ(v.cboLector->currentIndex(), -1);
    Pulsa(v, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(operador.Ultima().prompt, "Seleccione un lector.");
    EXPECT_EQ(operador.Ultima().titulo, "ATENCION");
    EXPECT_TRUE(srv.Pedidos().empty());
    Pulsa(v, Qt::Key_Down);
    Pulsa(v, Qt::Key_Down);
    EXPECT_EQ(v.cboLector->currentText(), "T2");
    Pulsa(v, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 4; }));
    EXPECT_EQ(v.lblTitulo->text(), "Pago rechazado");
    EXPECT_TRUE(v.cmdReintentar->isVisible());
    EXPECT_TRUE(v.cmdCancelar->isEnabled());
    EXPECT_FALSE(w->Aprobado());

    // Reintentar: the old order is read first; still rejected, a new one goes to the same
    // reader with the same reference and a new key, and this one is approved.
    srv.Guion(1, QStringLiteral("processed"));
    const int antes = static_cast<int>(srv.Pedidos().size());
    Pulsa(v, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
    EXPECT_EQ(Rutas(antes), QStringList({"GET /v1/orders/ORD00000001", "POST /v1/orders", "GET /v1/orders/ORD00000002",
                                         "GET /v1/orders/ORD00000002"}));
  });
  EXPECT_TRUE(w->Aprobado());
  EXPECT_EQ(w->TerminalElegida(), "T2");
  const auto pedidos = srv.Pedidos();
  EXPECT_NE(pedidos[0].clave, pedidos[3].clave);
  EXPECT_EQ(QJsonDocument::fromJson(pedidos[3].cuerpo).object().value("external_reference").toString(), kReferencia);
  EXPECT_EQ(Estados(), QStringList({"iniciado", "en_curso", "rechazado", "iniciado", "en_curso", "aprobado"}));
  EXPECT_NE(FilaAccion(QStringLiteral("Mercado Pago Point - Usuario solicito reintentar el cobro. Operacion anterior: ORD00000001.")),
            nullptr);
  EXPECT_EQ(FilaAccion(QStringLiteral("Mercado Pago Point - Usuario solicito"))->cuenta, "MP");

  // A retry whose old order turned out processed takes it, with no new order.
  auto otra = Ventana(QStringLiteral("1"));
  srv.Guion(0, QStringLiteral("failed"));
  Cobra(*otra, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 4; }));
    srv.Procesa(v.OrdenId());
    const int antes = static_cast<int>(srv.Pedidos().size());
    v.cmdReintentar->setFocus();
    Pulsa(v, Qt::Key_Space, QStringLiteral(" "));
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
    EXPECT_EQ(Rutas(antes), QStringList({"GET /v1/orders/ORD00000003"}));
  });
  EXPECT_TRUE(otra->Aprobado());
  EXPECT_NE(FilaAccion(QStringLiteral("Mercado Pago Point - La operacion anterior estaba aprobada al reconsultar.")), nullptr);

  // A retry whose old order cannot be read sends no new one: state 6, and Reintentar again.
  // Closing then sends nothing, as no order is awaited.
  auto tercera = Ventana(QStringLiteral("1"));
  srv.Guion(0, QStringLiteral("failed"));
  Cobra(*tercera, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 4; }));
    srv.FallaLectura(ServidorPoint::Modo::ErrorHttp, 502);
    const int antes = static_cast<int>(srv.Pedidos().size());
    Pulsa(v, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 6; }));
    EXPECT_TRUE(v.cmdReintentar->isEnabled());
    EXPECT_EQ(Rutas(antes), QStringList({"GET /v1/orders/ORD00000004"}));
    srv.FallaLectura(ServidorPoint::Modo::Normal);
    Pulsa(v, Qt::Key_Escape);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(Rutas(antes).size(), 1);
  });
  EXPECT_FALSE(tercera->Aprobado());
  const Accion* sinLeer = FilaAccion(
      QStringLiteral("Mercado Pago Point - Error al reconsultar la operacion anterior antes de reintentar. Op: ORD00000004. "
                     "Detalle: Mercado Pago devolvio HTTP 502 al consultar el estado."));
  ASSERT_NE(sinLeer, nullptr);
  EXPECT_EQ(sinLeer->tipo, "ER");
  TokenEnNingunaParte();
}

TEST_P(PagoPoint, LasFallasDelProveedorTerminanEnElEstadoSeis) {
  QX_ABRIR(Filas());
  struct Caso {
    const char* nombre;
    ServidorPoint::Modo modo;
    int http;
    QString detalle;  // the end of the error row
  };
  const Caso casos[] = {
      {"an HTTP error", ServidorPoint::Modo::ErrorHttp, 503, QStringLiteral("Mercado Pago devolvio HTTP 503 al iniciar el cobro.")},
      {"an answer that is not JSON", ServidorPoint::Modo::NoJson, 0, QStringLiteral("Respuesta invalida al iniciar el cobro.")},
      {"an order without id", ServidorPoint::Modo::SinId, 0, QStringLiteral("No se recibio identificador de operacion.")},
      {"no answer", ServidorPoint::Modo::Silencio, 0, QStringLiteral("Error de comunicacion con Mercado Pago: ")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    data::SesionDatos::Actual().DbDllPrincipal().EjecutaConsultaSQL(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
    srv.FallaCreacion(c.modo, c.http);
    auto w = Ventana(QStringLiteral("1"));
    Cobra(*w, [&](frmPagoPoint& v) {
      ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 6; }));
      EXPECT_EQ(v.lblTitulo->text(), "No se pudo verificar el pago");
      EXPECT_EQ(v.lblEstado->text(), "No se pudo iniciar el cobro.");
      EXPECT_TRUE(v.cmdCancelar->isEnabled());
      // Cancelar: nothing was awaited, so nothing is sent.
      const size_t antes = srv.Pedidos().size();
      v.cmdCancelar->setFocus();
      Pulsa(v, Qt::Key_Space, QStringLiteral(" "));
      EXPECT_FALSE(v.isVisible());
      EXPECT_EQ(srv.Pedidos().size(), antes);
    });
    EXPECT_FALSE(w->Aprobado());
    EXPECT_EQ(Estados(), QStringList({"iniciado", "error_inicio", "cancelado_usuario"}));
    const Accion* error = FilaAccion(QStringLiteral("pago de point importe 1.000,00 estado: error_inicio"));
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->tipo, "ER");
    EXPECT_TRUE(error->texto.contains(QStringLiteral(" terminal: T1 detalle: ") + c.detalle)) << error->texto.toStdString();
  }
  srv.FallaCreacion(ServidorPoint::Modo::Normal);

  // Readings that fail while waiting: one error row per run of failures, the polling goes on.
  data::SesionDatos::Actual().DbDllPrincipal().EjecutaConsultaSQL(QStringLiteral("DELETE FROM V_MV_CPTEACCIONES"));
  srv.Guion(1000, QStringLiteral("processed"));
  auto w = Ventana(QStringLiteral("1"));
  Cobra(*w, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return !v.OrdenId().isEmpty(); }));
    const auto lecturas = [&] { return static_cast<int>(Rutas().filter(QStringLiteral("GET")).size()); };
    srv.FallaLectura(ServidorPoint::Modo::ErrorHttp, 500);
    ASSERT_TRUE(Hasta([&] { return lecturas() >= 3; }));
    srv.FallaLectura(ServidorPoint::Modo::Normal);
    ASSERT_TRUE(Hasta([&] { return lecturas() >= 4; }));
    srv.FallaLectura(ServidorPoint::Modo::NoJson);
    ASSERT_TRUE(Hasta([&] { return lecturas() >= 5; }));
    EXPECT_EQ(v.EstadoMostrado(), 2) << "the display stays";
    srv.FallaLectura(ServidorPoint::Modo::Normal);
    srv.Procesa(v.OrdenId());
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
  });
  EXPECT_TRUE(w->Aprobado());
  EXPECT_EQ(Estados(), QStringList({"iniciado", "en_curso", "error_consulta", "error_consulta", "aprobado"}));
  const Accion* consulta = FilaAccion(QStringLiteral("pago de point importe 1.000,00 estado: error_consulta"));
  ASSERT_NE(consulta, nullptr);
  EXPECT_TRUE(consulta->texto.endsWith("op: ORD00000001 detalle: Mercado Pago devolvio HTTP 500 al consultar el estado."))
      << consulta->texto.toStdString();
  TokenEnNingunaParte();
}

TEST_P(PagoPoint, CerrarMientrasEsperaCancelaYElPagoYaHechoCuentaComoAprobado) {
  QX_ABRIR(Filas());
  // Closed while the customer has not paid: the order is cancelled and read once.
  srv.Guion(1000, QStringLiteral("processed"));
  auto w = Ventana(QStringLiteral("1"));
  QString orden;
  Cobra(*w, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return srv.Pedidos().size() >= 2; }));
    orden = v.OrdenId();
    const int antes = static_cast<int>(srv.Pedidos().size());
    Pulsa(v, Qt::Key_Escape);
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
    EXPECT_EQ(Rutas(antes), QStringList({"POST /v1/orders/" + orden + "/cancel", "GET /v1/orders/" + orden}));
  });
  EXPECT_FALSE(w->Aprobado());
  EXPECT_EQ(srv.Estado(orden), "canceled");
  const auto pedidos = srv.Pedidos();
  EXPECT_FALSE(pedidos[pedidos.size() - 2].clave.isEmpty()) << "the cancel carries a key";
  const Accion* cierre = FilaAccion(QStringLiteral("Mercado Pago Point - Usuario cerro la ventana. Se cancela la espera. FechaHora: 15/01/2024"));
  ASSERT_NE(cierre, nullptr);
  EXPECT_TRUE(cierre->texto.endsWith(". Op: " + orden + ". Importe: $1.000,00. IdComprobante: 000100000191B."))
      << cierre->texto.toStdString();

  // The customer paid just before the close: the cancel is refused and the order, read once,
  // is approved.
  auto w2 = Ventana(QStringLiteral("1"));
  Cobra(*w2, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return !v.OrdenId().isEmpty() && v.OrdenId() != orden; }));
    ServidorPoint::Pago debito;
    debito.tipo = QStringLiteral("debit_card");
    debito.metodo = QStringLiteral("maestro");
    debito.id = QStringLiteral("PAY-88");
    srv.Procesa(v.OrdenId(), debito);
    Pulsa(v, Qt::Key_Escape);
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
  });
  EXPECT_TRUE(w2->Aprobado());
  EXPECT_EQ(w2->ObservacionPreparada(), "Point|Tarjeta|MAESTRO|Debito|Term T1|Pago PAY-88");
  EXPECT_EQ(w2->ImporteCobrado(), M("1000"));
  EXPECT_EQ(srv.Estado(w2->OrdenId()), "processed");
  EXPECT_EQ(Estados().last(), "aprobado");

  // A close while a reading runs waits for it, then cancels.
  srv.Guion(1000, QStringLiteral("processed"));
  auto w3 = Ventana(QStringLiteral("1"));
  Cobra(*w3, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return !v.OrdenId().isEmpty() && v.OrdenId() != w2->OrdenId(); }));
    const QString actual = v.OrdenId();
    int cierres = 0;
    puesto.eventos.SetAccion([&] {
      // The reading is on its way: the operator presses Escape meanwhile.
      if (cierres++ == 0) Pulsa(v, Qt::Key_Escape);
    });
    srv.FallaLectura(ServidorPoint::Modo::Silencio);
    ASSERT_TRUE(Hasta([&] { return !v.isVisible(); }));
    puesto.eventos.SetAccion({});
    srv.FallaLectura(ServidorPoint::Modo::Normal);
    EXPECT_EQ(srv.Estado(actual), "canceled");
    EXPECT_GT(cierres, 1) << "events ran while the reading waited";
  });
  EXPECT_FALSE(w3->Aprobado());
  TokenEnNingunaParte();
}

TEST_P(PagoPoint, LaCajaSinLectoresLoDiceYSoloDejaCancelar) {
  QX_ABRIR(Filas());
  auto w = Ventana(QStringLiteral("3"));
  Cobra(*w, [&](frmPagoPoint& v) {
    ASSERT_TRUE(Hasta([&] { return v.EstadoMostrado() == 7; }));
    EXPECT_EQ(v.lblTitulo->text(), "Sin lectores");
    EXPECT_FALSE(v.cmdCobrar->isVisible());
    EXPECT_FALSE(v.cmdReintentar->isVisible());
    Pulsa(v, Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(v.isVisible());
  });
  EXPECT_FALSE(w->Aprobado());
  EXPECT_TRUE(srv.Pedidos().empty());
  const Accion* fila = FilaAccion(QStringLiteral("Mercado Pago Point - No hay lectores configurados para la caja 3."));
  ASSERT_NE(fila, nullptr);
  EXPECT_EQ(fila->tipo, "ER");
  EXPECT_EQ(fila->cuenta, "MP");
}

// The totals dialog charges a terminal row through the real window: the remark, the amount and
// the instalments reach the row.
TEST_P(PagoPoint, ElDialogoDeTotalesCobraLaFilaConLaVentanaReal) {
  // The program's own services: its terminal window among them.
  app::RegistraServicios();
  QX_ABRIR(Filas());
  ASSERT_NE(ui::CreaFormularioPorNombre<frmPagoPoint>(payment::kClaseFrmPagoPoint), nullptr);
  session::EstadoConfiguracion::Actual().CajaActual = QStringLiteral("1");
  srv.Guion(1, QStringLiteral("processed"));
  operador.GuionModal(QStringLiteral("frmPagoPoint"), [&](QObject* o) {
    auto* v = qobject_cast<frmPagoPoint*>(o);
    if (!v) return 0;
    v->show();
    EXPECT_TRUE(Hasta([&] { return !v->isVisible(); }));
    return 0;
  });
  Fila(1, QStringLiteral("MP"), QStringLiteral("200"));
  G().SetTextMatrix(1, MP::Observaciones, QStringLiteral("cliente habitual"));
  int fila = 1;
  EXPECT_TRUE(D().ProcesarPagoPointFila(fila));
  EXPECT_EQ(Celda(1, MP::Observaciones), "cliente habitual | Point|Tarjeta|MASTER|Credito|3 cuotas|Term T1|Pago PAY-1001");
  EXPECT_EQ(util::TextoAImporte(Celda(1, MP::Importe)), M("200"));
  EXPECT_EQ(Celda(1, MP::Cuotas), "3");
  const auto pedidos = srv.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  EXPECT_TRUE(QJsonDocument::fromJson(pedidos[0].cuerpo).object().value("external_reference").toString().startsWith("VTA-1-"));
  EXPECT_NE(FilaAccion(QStringLiteral("pago de point importe 200,00 estado: aprobado")), nullptr);
}

// The service client's own rules: the amount text, the status classes, the remark, the escaping
// of what goes into the body, the provider's certificate and https, and no request without a
// token.
TEST_P(PagoPoint, ElClienteArmaLosTextosVerificaAlProveedorYSinTokenNoPide) {
  QX_ABRIR(Filas());
  using namespace ModPagoPoint;
  EXPECT_EQ(FormatoImporte(M("1234.5")), "1234.50");
  EXPECT_EQ(FormatoImporte(M("0.005")), "0.01");
  EXPECT_EQ(EstadoNormalizado(QStringLiteral(" processed ")), kAprobado);
  EXPECT_EQ(EstadoNormalizado(QStringLiteral("Canceled")), kCancelado);
  EXPECT_EQ(EstadoNormalizado(QStringLiteral("expired")), kRechazado);
  EXPECT_EQ(EstadoNormalizado(QStringLiteral("algo_nuevo")), kPendiente);
  EXPECT_EQ(ObservacionPago(QStringLiteral("credit_card"), QStringLiteral("visa"), QStringLiteral("1"), QStringLiteral("P"),
                            QStringLiteral("T")),
            "Point|Tarjeta|VISA|Credito|Term T|Pago P");
  EXPECT_EQ(ObservacionPago(QStringLiteral("qr"), QString(), QString(), QStringLiteral("P"), QStringLiteral("T")),
            "Point|QR|Term T|Pago P");
  EXPECT_EQ(ObservacionPago(QString(), QString(), QString(), QString(), QString()), "Point|Point");
  EXPECT_EQ(EscapaJson(QStringLiteral("a\"b\\c\r\nd\re\nf")), "a\\\"b\\\\c d e f");
  EXPECT_EQ(ClaveIdempotencia().size(), 24);

  // A reference with a quote and a line break reaches the provider as valid JSON.
  QString orden, estado, error;
  ASSERT_TRUE(CreaOrdenPoint(QStringLiteral("T\"1"), QStringLiteral("5.00"), QStringLiteral("VTA \"x\"\nlinea"), orden, estado,
                             error))
      << error.toStdString();
  const QJsonObject cuerpo = QJsonDocument::fromJson(srv.Pedidos().back().cuerpo).object();
  EXPECT_EQ(cuerpo.value("external_reference").toString(), "VTA \"x\" linea");
  EXPECT_FALSE(CancelaOrdenPoint(QString(), QStringLiteral("  ")));
  srv.RechazaCancelaciones(true);
  EXPECT_FALSE(CancelaOrdenPoint(QString(), orden)) << "a refused cancel";
  srv.RechazaCancelaciones(false);
  EXPECT_TRUE(CancelaOrdenPoint(QString(), orden));

  // An operation's id, as the provider's answer gives it, is one segment of the path whatever
  // it holds: no "/", "?" or "#" of it reaches another address of the service.
  const int desde = static_cast<int>(srv.Pedidos().size());
  LecturaOrden lectura;
  ConsultaOrdenPoint(QStringLiteral("../x?y#z"), lectura);
  CancelaOrdenPoint(QString(), QStringLiteral("a/b"));
  EXPECT_EQ(Rutas(desde), QStringList({"GET /v1/orders/..%2Fx%3Fy%23z", "POST /v1/orders/a%2Fb/cancel"}));

  // The provider's certificate is verified: without the authority that signed it, no request
  // goes (the token never leaves).
  auto& db = data::SesionDatos::Actual().DbDllPrincipal();
  db.EjecutaConsultaSQL(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '' WHERE CLAVE = 'Point_ArchivoCA'"));
  session::EstadoConfiguracion::Actual().Cache.Vaciar();
  size_t antes = srv.Pedidos().size();
  EXPECT_FALSE(CreaOrdenPoint(QStringLiteral("T1"), QStringLiteral("5.00"), kReferencia, orden, estado, error));
  EXPECT_TRUE(error.startsWith("Error de comunicacion con Mercado Pago: ")) << error.toStdString();
  EXPECT_FALSE(error.contains(kToken));
  EXPECT_EQ(srv.Pedidos().size(), antes);
  // Nor over plain HTTP.
  db.EjecutaConsultaSQL(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '") + srv.Url().replace("https:", "http:") +
                        QStringLiteral("' WHERE CLAVE = 'Point_URL'"));
  session::EstadoConfiguracion::Actual().Cache.Vaciar();
  EXPECT_FALSE(CreaOrdenPoint(QStringLiteral("T1"), QStringLiteral("5.00"), kReferencia, orden, estado, error));
  EXPECT_EQ(error, "Error de comunicacion con Mercado Pago: la direccion del servicio (Point_URL) debe ser https.");
  EXPECT_EQ(srv.Pedidos().size(), antes);

  // A token of blanks counts as none: nothing is sent.
  db.EjecutaConsultaSQL(QStringLiteral("UPDATE TA_CONFIGURACION SET VALOR = '   ' WHERE CLAVE = 'Point_Token'"));
  session::EstadoConfiguracion::Actual().Cache.Vaciar();
  antes = srv.Pedidos().size();
  EXPECT_FALSE(TieneTokenPoint());
  EXPECT_FALSE(CreaOrdenPoint(QStringLiteral("T1"), QStringLiteral("5.00"), kReferencia, orden, estado, error));
  EXPECT_EQ(error, "No hay Access Token de Mercado Pago configurado.");
  EXPECT_EQ(srv.Pedidos().size(), antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, PagoPoint, qxtest::kMotores, qxtest::NombreMotorParam);

}  // namespace
