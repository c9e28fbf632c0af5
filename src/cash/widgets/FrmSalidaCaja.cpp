#include "cash/widgets/FrmSalidaCaja.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "cash/CierreAperturaCaja.h"
#include "cash/MovimientoCaja.h"
#include "cash/widgets/TecladoCaja.h"
#include "common/forms/widgets/EstiloFormulario.h"
#include "common/forms/widgets/UltimosValoresQt.h"
#include "common/sql/Formatos.h"
#include "data/DB_Dll.h"
#include "lookup/maestros/CuentasClientes.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Operador.h"
#include "platform/util/Valores.h"
#include "platform/util/widgets/Controles.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "session/Configuracion.h"
#include "session/FechaServidor.h"
#include "session/ModGlobal.h"
#include "voucher/engine/ast.h"

namespace cash {

namespace {

data::DB_Dll& Db() { return ModGlobal::Estado().DbDllPrincipal(); }
QString Texto(const QString& v) { return Db().SQLValue(vb::Variant(v)); }
const QString kTitulo = QStringLiteral("TQ - Aviso al Usuario");

struct DefCampo {
  const char* dataField;
  const char* tag;
  int largo;
  const char* etiqueta;
};
const DefCampo kCampos[] = {{"TC", "VT_TA_CPTE", 4, "Comprobante"},
                            {"SUCURSAL", "", 4, ""},
                            {"NUMERO", "", 8, ""},
                            {"LETRA", "", 1, ""},
                            {"CuentaContra", "MA_CUENTAS_CAJAYBANCO", 20, "Imputacion"},
                            {"Fecha", "FECHA", 10, "Fecha"},
                            {"Importe", "", 0, "Importe"},
                            {"Cuenta", "MA_CUENTAS_CAJAYBANCO", 20, "Medio de Pago"},
                            {"Observaciones", "", 254, "Concepto"}};

bool Es(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

}  // namespace

FrmSalidaCaja::FrmSalidaCaja(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmSalidaCaja"));
  setWindowTitle(QStringLiteral("Movimientos de Caja"));
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* raiz = new QVBoxLayout(this);
  auto* tipo = new QHBoxLayout;
  tipo->addWidget(new QLabel(QStringLiteral("Tipo de Movimiento"), this));
  CmbTipo = new QComboBox(this);
  CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
  CmbTipo->setEditable(true);
  tipo->addWidget(CmbTipo);
  tipo->addWidget(new QLabel(QStringLiteral("Unidad de Negocio:"), this));
  cboUNegocio = new QComboBox(this);
  cboUNegocio->setObjectName(QStringLiteral("cboUNegocio"));
  tipo->addWidget(cboUNegocio);
  raiz->addLayout(tipo);
  auto* marco = new QGroupBox(QStringLiteral(" Datos del Asiento "), this);
  auto* asiento = new QHBoxLayout(marco);
  auto* grilla = new QGridLayout;
  for (int i = 0; i < 9; ++i) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("TxtFields%1").arg(i));
    t->setProperty("DataField", QString::fromLatin1(kCampos[i].dataField));
    t->setProperty("Tag", QString::fromLatin1(kCampos[i].tag));
    t->setProperty("Index", i);
    if (kCampos[i].largo > 0) t->setMaxLength(kCampos[i].largo);
    t->installEventFilter(this);
    TxtFields.push_back(t);
  }
  asiento->addWidget(new QLabel(QStringLiteral("Comprobante"), marco));
  const int anchos[] = {70, 50, 90, 28};
  for (int i = 0; i < 4; ++i) {
    TxtFields[i]->setMinimumWidth(anchos[i]);
    asiento->addWidget(TxtFields[i]);
  }
  lblTC = new QLabel(QStringLiteral("..."), marco);
  asiento->addWidget(lblTC, 3);
  raiz->addWidget(marco);
  lblCuentaContra = new QLabel(QStringLiteral("..."), this);
  lblcuenta = new QLabel(QStringLiteral("..."), this);
  const struct {
    int campo;
    QLabel* descripcion;
  } filas[] = {{4, lblCuentaContra}, {5, nullptr}, {6, nullptr}, {7, lblcuenta}, {8, nullptr}};
  int fila = 0;
  for (const auto& f : filas) {
    grilla->addWidget(new QLabel(QString::fromLatin1(kCampos[f.campo].etiqueta), this), fila, 0);
    grilla->addWidget(TxtFields[f.campo], fila, 1);
    if (f.descripcion) grilla->addWidget(f.descripcion, fila, 2);
    ++fila;
  }
  raiz->addLayout(grilla);
  auto* destino = new QGroupBox(QStringLiteral("Destino"), this);
  auto* destinos = new QHBoxLayout(destino);
  Optdonde = {new QRadioButton(QStringLiteral("Pantalla"), destino), new QRadioButton(QStringLiteral("Impresora"), destino)};
  Optdonde[1]->setChecked(true);
  ChkImprimir = new QCheckBox(QStringLiteral("&Hoja A4/Carta"), destino);
  ChkImprimir->setProperty("DataField", QStringLiteral("GOUR_ImprimirSalidaCaja"));
  ChkImprimirComandera = new QCheckBox(QStringLiteral("&Comandera 80mm"), destino);
  for (QWidget* w : std::initializer_list<QWidget*>{Optdonde[0], Optdonde[1], ChkImprimir, ChkImprimirComandera})
    destinos->addWidget(w);
  raiz->addWidget(destino);
  auto* comandos = new QHBoxLayout;
  CmdConsultarDatos = new QPushButton(QStringLiteral("Consultar"), this);
  CmdGuardar = new QPushButton(QStringLiteral("Guardar"), this);
  CmdSalir = new QPushButton(QStringLiteral("Salir"), this);
  comandos->addStretch();
  for (QPushButton* b : {CmdConsultarDatos, CmdGuardar, CmdSalir}) {
    b->setAutoDefault(false);
    comandos->addWidget(b);
  }
  raiz->addLayout(comandos);
  connect(CmdGuardar, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("GRABAR")); });
  connect(CmdConsultarDatos, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("CONSULTAR")); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { EjecutaComando(QStringLiteral("SALIR")); });
  connect(cboUNegocio, &QComboBox::activated, this, [this] { AsignarNumeroComprobante(); });
  connect(ChkImprimir, &QCheckBox::toggled, this, [this](bool marcado) {
    ModGlobal::GrabaCfg(QStringLiteral("GOUR_ImprimirSalidaCaja"), vb::Variant(QString::number(marcado ? 1 : 0)));
  });
}

QLineEdit* FrmSalidaCaja::Campo(const QString& dataField) const {
  for (QLineEdit* t : TxtFields)
    if (t->property("DataField").toString().compare(dataField, Qt::CaseInsensitive) == 0) return t;
  return nullptr;
}

void FrmSalidaCaja::Form_Load() {
  Inicializa(false);
  cboUNegocio->setEnabled(true);
  // The operator's saved control values of the window may replace the defaults.
  ModGlobal::RecuperaUltimosValoresDB(this);
  CmbTipo->clear();
  CmbTipo->addItems({QStringLiteral("Egresos"), QStringLiteral("INGRESOS")});
  CmbTipo->setCurrentIndex(0);
  Campo(QStringLiteral("Fecha"))->setText(ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
  Campo(QStringLiteral("Importe"))->clear();
  CampoValida(Campo(QStringLiteral("Fecha")));
  forms::AplicarEstiloFormulario(this);
}

void FrmSalidaCaja::Form_Unload() { ModGlobal::GuardaUltimosValoresDB(this); }

void FrmSalidaCaja::Inicializa(bool) {
  Campo(QStringLiteral("TC"))->setText(ModGlobal::Cfg(QStringLiteral("TPV_TCEGRESO")));
  Campo(QStringLiteral("Observaciones"))->setText(QStringLiteral("Egreso de caja"));
  Campo(QStringLiteral("CuentaContra"))->setText(ModGlobal::Cfg(QStringLiteral("TPV_CUENTAEGRESO")).trimmed());
  CargarUnidadesNegocio();
  if (!TC_DEFAULT.isEmpty()) {
    Campo(QStringLiteral("TC"))->setText(TC_DEFAULT);
    AsignarNumeroComprobante();
    lblTC->setText(util::TextoCampo(Db().DatosTabla(QStringLiteral("VT_TA_CPTE"), TC_DEFAULT, QStringLiteral("DESCRIPCION"),
                                                    QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  }
  if (!CUENTA_DEFAULT.isEmpty()) {
    Campo(QStringLiteral("Cuenta"))->setText(CUENTA_DEFAULT);
    lblcuenta->setText(util::TextoCampo(Db().DatosTabla(QStringLiteral("MA_CUENTAS"), CUENTA_DEFAULT, QStringLiteral("DESCRIPCION"),
                                                        QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false)));
  }
  QLineEdit* fecha = Campo(QStringLiteral("Fecha"));
  if (fecha->text().trimmed().isEmpty()) fecha->setText(ModGlobal::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")));
  fecha->setEnabled(true);
  Campo(QStringLiteral("Importe"))->clear();
}

void FrmSalidaCaja::CargarUnidadesNegocio() {
  cboUNegocio->clear();
  QString primero;
  ado::Recordset rs;
  Db().AbrirRecordset(QStringLiteral("SELECT u.unegocio, n.descripcion FROM ta_usuarios u INNER JOIN v_ta_unidadnegocio n ON "
                                     "u.unegocio = n.codigo WHERE u.nombre = ") +
                          Texto(ModGlobal::Estado().UsuarioActual),
                      rs);
  if (rs.State() == ado::adStateOpen && !rs.Eof()) {
    primero = util::TextoCampo(rs.Fields(0).Value());
    cboUNegocio->addItem(util::CodigoSQL(vb::Trim(primero), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
  }
  if (rs.State() == ado::adStateOpen) Db().CierraRecordset(rs);
  if (primero.isEmpty()) {
    Db().AbrirRecordset(QStringLiteral("SELECT codigo, descripcion FROM v_ta_unidadnegocio"), rs);
    if (rs.State() == ado::adStateOpen && !rs.Eof()) {
      primero = util::TextoCampo(rs.Fields(0).Value());
      cboUNegocio->addItem(util::CodigoSQL(vb::Trim(primero), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
    }
    if (rs.State() == ado::adStateOpen) Db().CierraRecordset(rs);
  }
  Db().AbrirRecordset(QStringLiteral("SELECT codigo, descripcion FROM v_ta_unidadnegocio WHERE codigo LIKE 'A%' ORDER BY codigo"), rs);
  if (rs.State() == ado::adStateOpen) {
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString codigo = util::TextoCampo(rs.Fields(0).Value());
      if (util::CodigoSQL(vb::Trim(codigo), 4).compare(util::CodigoSQL(vb::Trim(primero), 4), Qt::CaseInsensitive) == 0) continue;
      cboUNegocio->addItem(util::CodigoSQL(vb::Trim(codigo), 4) + QStringLiteral(" ") + vb::Trim(util::TextoCampo(rs.Fields(1).Value())));
    }
    Db().CierraRecordset(rs);
  }
  if (cboUNegocio->count() > 0) {
    cboUNegocio->setCurrentIndex(0);
    AsignarNumeroComprobante();
  }
}

void FrmSalidaCaja::AsignarNumeroComprobante() {
  QString tc = Campo(QStringLiteral("TC"))->text().trimmed();
  if (tc.isEmpty()) return;
  QString sucursal, numero, letra;
  bool modifica = false;
  ast::Obtener_Nro_Comprobante(tc, sucursal, numero, letra, modifica, true, QString(), vb::Trim(cboUNegocio->currentText().left(4)),
                               false);
  Campo(QStringLiteral("SUCURSAL"))->setText(sucursal);
  Campo(QStringLiteral("NUMERO"))->setText(numero);
  Campo(QStringLiteral("LETRA"))->setText(letra);
  for (const char* c : {"SUCURSAL", "NUMERO", "LETRA"}) Campo(QString::fromLatin1(c))->setEnabled(modifica);
}

void FrmSalidaCaja::Falla(QLineEdit* campo, const QString& mensaje) {
  ErrorValidacion = true;
  ui::Operador::Actual().MsgBox(mensaje, ui::vbCritical, kTitulo);
  campo->setFocus();
}

void FrmSalidaCaja::CampoValida(QLineEdit* Texto) {
  ErrorValidacion = false;
  const QString campo = Texto->property("DataField").toString();
  const QString texto = Texto->text();
  if (Es(campo, "Fecha")) {
    if (!vb::IsDate(vb::Variant(texto))) return Falla(Texto, QStringLiteral("Debe ingresar un formato de fecha válido."));
    if (!ast::EnFechaOperativa(vb::Variant(vb::CDate(vb::Variant(texto))).ToDateTime()))
      return Falla(Texto, QStringLiteral("La fecha ingresada no respeta los rangos informados en la configuración"));
  } else if (Es(campo, "Cuenta") || Es(campo, "CUENTACONTRA")) {
    const bool contra = Es(campo, "CUENTACONTRA");
    QLabel* descripcion = contra ? lblCuentaContra : lblcuenta;
    descripcion->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty())
      return Falla(Texto, contra ? QStringLiteral("Debe ingresar una cuenta de contra partida") : QStringLiteral("Debe ingresar una cuenta"));
    QString codigo = texto.trimmed();
    ado::Recordset rs;
    bool porOpcional = true;
    if (!ModGlobal::ExisteCuenta(codigo, &rs, true, porOpcional))
      return Falla(Texto, contra ? QStringLiteral("La cuenta ingresada no es válida") : QStringLiteral("La cuenta ingresada es incorrecta."));
    const QString medio = vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("MedioDePago")).Value()));
    if (!contra && medio.isEmpty())
      return Falla(Texto, QStringLiteral("La cuenta ingresada es incorrecta. Debe ser una cuenta utilizada como Debitos/Creditos bancarios"));
    if (contra && vb::CBool(rs.Fields(QStringLiteral("Titulo")).Value().IsNull() ? vb::Variant(false) : rs.Fields(QStringLiteral("Titulo")).Value()))
      return Falla(Texto, QStringLiteral("La cuenta ingresada no es válida, NO PUDE SER CUENTA TITULO"));
    Texto->setText(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Codigo")).Value())));
    descripcion->setText(vb::Trim(util::TextoCampo(rs.Fields(QStringLiteral("Descripcion")).Value())));
  } else if (Es(campo, "Importe")) {
    if (!vb::IsNumeric(vb::Variant(texto))) return Falla(Texto, QStringLiteral("Debe ingresar un valor numerico"));
    // A movement's amount is its size; its direction is the movement's type.
    if (util::TextoAImporte(texto) <= vb::Currency()) return Falla(Texto, QStringLiteral("importe invalido"));
    Texto->setText(vb::CStr(ModGlobal::FmtMoneda(texto, vb::Variant(vb::Trim(ModGlobal::Cfg(QStringLiteral("CantidadDecimales")))),
                                                 false)));
  } else if (Es(campo, "TC")) {
    lblTC->setText(QStringLiteral("..."));
    if (texto.trimmed().isEmpty()) return Falla(Texto, QStringLiteral("Debe ingresar un tipo de comprobante"));
    const QString descripcion = util::TextoCampo(Db().DatosTabla(QStringLiteral("VT_TA_CPTE"), texto.trimmed(), QStringLiteral("Descripcion"),
                                                                 QStringLiteral("CODIGO"), vb::Variant(8), QString(), true, false));
    if (descripcion.isEmpty()) return Falla(Texto, QStringLiteral("El TC ingresado no es válido"));
    lblTC->setText(descripcion);
    if (!ValidandoCampos) AsignarNumeroComprobante();
  } else if (Es(campo, "SUCURSAL") || Es(campo, "NUMERO") || Es(campo, "LETRA")) {
    if (texto.trimmed().isEmpty()) return Falla(Texto, QStringLiteral("Debe ingresar un número de comprobante"));
    if (Es(campo, "SUCURSAL")) Texto->setText(QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(texto)), 4, 10, QLatin1Char('0')));
    if (Es(campo, "NUMERO")) Texto->setText(QStringLiteral("%1").arg(static_cast<qint64>(vb::Val(texto)), 8, 10, QLatin1Char('0')));
  }
}

bool FrmSalidaCaja::DatosValidos() {
  ValidandoCampos = true;
  ErrorValidacion = false;
  for (QLineEdit* t : TxtFields) {
    CampoValida(t);
    if (ErrorValidacion) break;
  }
  ValidandoCampos = false;
  return !ErrorValidacion;
}

void FrmSalidaCaja::ActualizarDatos() {
  if (!DatosValidos()) return;
  MovimientoCaja m;
  m.cuenta = Campo(QStringLiteral("Cuenta"))->text().trimmed();
  m.cuentaContra = Campo(QStringLiteral("CuentaContra"))->text().trimmed();
  m.importe = util::TextoAImporte(Campo(QStringLiteral("Importe"))->text());
  m.fecha = Campo(QStringLiteral("Fecha"))->text();
  m.tc = Campo(QStringLiteral("TC"))->text();
  m.sucursal = Campo(QStringLiteral("SUCURSAL"))->text();
  m.numero = Campo(QStringLiteral("NUMERO"))->text();
  m.letra = Campo(QStringLiteral("LETRA"))->text();
  m.ingreso = CmbTipo->currentText().compare(QLatin1String("INGRESOS"), Qt::CaseInsensitive) == 0;
  m.detalle = Campo(QStringLiteral("Observaciones"))->text();
  m.unegocio = util::CodigoSQL(cboUNegocio->currentText().left(4), 4);
  m.recepcion = Recepcion;
  if (m.cuenta.isEmpty() || m.cuentaContra.isEmpty()) {
    ui::Operador::Actual().MsgBox(QStringLiteral("Faltan configurar las cuentas.\r\nImposible realizar el asiento."), ui::vbCritical,
                                  QStringLiteral("Atención"));
    ErrorValidacion = true;
    return;
  }
  QString error;
  switch (GrabaMovimiento(m, error)) {
    case ResultadoMovimiento::Grabado:
      break;
    case ResultadoMovimiento::NumeroRechazado:
      NumeroDuplicado = true;
      break;
    case ResultadoMovimiento::Fallido:
      ErrorValidacion = true;
      ui::Operador::Actual().MsgBox(error, ui::vbCritical, kTitulo);
      break;
  }
}

void FrmSalidaCaja::Grabar() {
  for (int intentos = 0;; ++intentos) {
    if (intentos > 4) {
      ui::Operador::Actual().MsgBox(QStringLiteral("Se ha detectado la numeracion duplicada!\r\nCambie la misma y vuelva a intentarlo!"),
                                    ui::vbInformation, QStringLiteral("Atención"));
      return;
    }
    ErrorValidacion = false;
    NumeroDuplicado = false;
    ActualizarDatos();
    if (!NumeroDuplicado) break;
    AsignarNumeroComprobante();
    NumeroAsignado = Campo(QStringLiteral("SUCURSAL"))->text() + QStringLiteral(" ") + Campo(QStringLiteral("NUMERO"))->text() +
                     Campo(QStringLiteral("LETRA"))->text();
  }
  if (ErrorValidacion) return;
  ui::Operador& op = ui::Operador::Actual();
  if (!NumeroAsignado.isEmpty()) {
    op.MsgBox(QStringLiteral("El numero asignado es: ") + NumeroAsignado, ui::vbInformation, QStringLiteral("Aviso al Operador"));
    NumeroAsignado.clear();
  }
  for (const bool angosto : {false, true}) {
    if (!(angosto ? ChkImprimirComandera : ChkImprimir)->isChecked()) continue;
    ast::ImprimeAsiento(Campo(QStringLiteral("TC"))->text(), Campo(QStringLiteral("SUCURSAL"))->text(),
                        Campo(QStringLiteral("NUMERO"))->text(), Campo(QStringLiteral("LETRA"))->text(), QStringLiteral("0"),
                        QStringLiteral("0"), vb::Variant(0), false, Optdonde[0]->isChecked(), angosto);
  }
  Campo(QStringLiteral("Importe"))->clear();
  Campo(QStringLiteral("Observaciones"))->setText(QStringLiteral("Egreso de caja"));
  AsignarNumeroComprobante();
  Campo(QStringLiteral("Importe"))->setFocus();
  op.MensajeTemporal(QStringLiteral("Grabado correctamente"), QStringLiteral("Movimientos de Caja"), 0, 2);
}

void FrmSalidaCaja::EjecutaComando(const QString& comando) {
  Aceptar = false;
  if (Es(comando, "GRABAR")) {
    Grabar();
  } else if (Es(comando, "CONSULTAR")) {
    if (IndiceActual >= 0) {
      TxtFields[IndiceActual]->setFocus();
      CampoValida(TxtFields[IndiceActual]);
    }
  } else if (Es(comando, "SALIR")) {
    done(QDialog::Rejected);
  }
}

bool FrmSalidaCaja::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (caja && evento->type() == QEvent::FocusIn) IndiceActual = caja->property("Index").toInt();
  if (caja && evento->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(evento);
    int codigo = ui::CodigoTeclaVB(k->key());
    if (k->key() == Qt::Key_F2 || k->key() == Qt::Key_F5 || k->key() == Qt::Key_Escape) {
      keyPressEvent(k);
      return true;
    }
    if (util::EsTeclaAvance(codigo)) {
      CampoValida(caja);
      if (ErrorValidacion) return true;
      if (!Es(caja->property("DataField").toString(), "Observaciones")) util::AvanzaFoco(caja, codigo);
      return true;
    }
    if (FiltraCaracter(caja, k)) return true;
  }
  return QDialog::eventFilter(objeto, evento);
}

void FrmSalidaCaja::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_F2:
      EjecutaComando(QStringLiteral("GRABAR"));
      return;
    case Qt::Key_F5:
      EjecutaComando(QStringLiteral("CONSULTAR"));
      return;
    case Qt::Key_Escape:
      EjecutaComando(QStringLiteral("SALIR"));
      return;
    default:
      QDialog::keyPressEvent(evento);
  }
}

}  // namespace cash
