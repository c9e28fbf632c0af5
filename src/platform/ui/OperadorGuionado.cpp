#include "platform/ui/OperadorGuionado.h"

namespace ui {

QString NombreTipo(OperadorGuionado::Tipo tipo) {
  switch (tipo) {
    case OperadorGuionado::Tipo::MsgBox: return QStringLiteral("MsgBox");
    case OperadorGuionado::Tipo::InputBox: return QStringLiteral("InputBox");
    case OperadorGuionado::Tipo::MensajeTemporal: return QStringLiteral("MensajeTemporal");
    case OperadorGuionado::Tipo::Abrir: return QStringLiteral("ShowOpen");
    case OperadorGuionado::Tipo::Guardar: return QStringLiteral("ShowSave");
    case OperadorGuionado::Tipo::Modal: return QStringLiteral("ShowModal");
  }
  return QString();
}

namespace {
QString Describir(const OperadorGuionado::Caja& c) {
  QString d = NombreTipo(c.tipo);
  if (c.tipo == OperadorGuionado::Tipo::Modal) return d + QStringLiteral(" \"%1\"").arg(c.ventana);
  return d + QStringLiteral(" \"%1\" (titulo \"%2\")").arg(c.prompt, c.titulo);
}
}  // namespace

OperadorGuionado& OperadorGuionado::ResponderMsgBox(int respuesta, const QString& esperado) {
  msgbox_.push_back({respuesta, std::nullopt, esperado});
  return *this;
}

OperadorGuionado& OperadorGuionado::ResponderInputBox(const QString& texto, const QString& esperado) {
  inputbox_.push_back({vbOK, texto, esperado});
  return *this;
}

OperadorGuionado& OperadorGuionado::CancelarInputBox(const QString& esperado) {
  inputbox_.push_back({vbCancel, std::nullopt, esperado});
  return *this;
}

OperadorGuionado& OperadorGuionado::ResponderArchivo(const QString& ruta) {
  archivos_.push_back(ruta);
  return *this;
}

void OperadorGuionado::GuionModal(const QString& nombre, GuionVentana guion) {
  guiones_.insert(nombre.toLower(), std::move(guion));
}

void OperadorGuionado::QuitarGuionModal(const QString& nombre) { guiones_.remove(nombre.toLower()); }

void OperadorGuionado::Fallar(const QString& mensaje) {
  errores_ << mensaje;
  throw Inesperado{mensaje};
}

void OperadorGuionado::Verificar(const Respuesta& r, const Caja& c) {
  if (!r.esperado.isEmpty() && !c.prompt.contains(r.esperado, Qt::CaseInsensitive))
    Fallar(QStringLiteral("%1: the queued answer expected a prompt containing \"%2\"").arg(Describir(c), r.esperado));
}

int OperadorGuionado::MsgBox(const QString& prompt, int estilo, const QString& titulo) {
  const TurnoOperador turno;
  const EstiloMensaje e = EstiloMensaje::Desde(estilo);
  Caja c;
  c.tipo = Tipo::MsgBox;
  c.prompt = prompt;
  c.titulo = titulo;
  c.estilo = estilo;
  c.botones = e.botones;
  c.icono = e.icono;
  c.botonPredeterminado = e.botonPredeterminado;
  mostradas_.push_back(c);
  const std::size_t pos = mostradas_.size() - 1;
  int respuesta = 0;
  if (!msgbox_.empty()) {
    const Respuesta r = msgbox_.front();
    msgbox_.pop_front();
    Verificar(r, c);
    respuesta = r.codigo;
  } else if (responder_) {
    respuesta = responder_(c);
  } else if (modo_ == SinRespuesta::Predeterminada) {
    respuesta = e.RespuestaPredeterminada();
  } else {
    Fallar(QStringLiteral("unexpected %1 with no answer queued").arg(Describir(c)));
  }
  if (!e.Ofrece(respuesta))
    Fallar(QStringLiteral("%1: the answer %2 is not one of its buttons").arg(Describir(c), NombreRespuesta(respuesta)));
  mostradas_[pos].respuesta = respuesta;
  return respuesta;
}

QString OperadorGuionado::InputBox(const QString& prompt, const QString& titulo, const QString& predeterminado) {
  const TurnoOperador turno;
  Caja c;
  c.tipo = Tipo::InputBox;
  c.prompt = prompt;
  c.titulo = titulo;
  c.predeterminado = predeterminado;
  mostradas_.push_back(c);
  QString texto;
  int codigo = vbOK;
  if (!inputbox_.empty()) {
    const Respuesta r = inputbox_.front();
    inputbox_.pop_front();
    Verificar(r, c);
    codigo = r.codigo;
    texto = r.texto.value_or(QString());
  } else if (modo_ == SinRespuesta::Predeterminada) {
    texto = predeterminado;
  } else {
    Fallar(QStringLiteral("unexpected %1 with no answer queued").arg(Describir(c)));
  }
  mostradas_.back().respuesta = codigo;
  mostradas_.back().texto = texto;
  return texto;
}

void OperadorGuionado::MensajeTemporal(const QString& prompt, const QString& titulo, int estilo, int segundos) {
  const TurnoOperador turno;
  const EstiloMensaje e = EstiloMensaje::Desde(estilo);
  Caja c;
  c.tipo = Tipo::MensajeTemporal;
  c.prompt = prompt;
  c.titulo = titulo;
  c.estilo = estilo;
  c.icono = e.icono;
  c.segundos = segundos;
  c.respuesta = vbOK;
  mostradas_.push_back(c);
}

QString OperadorGuionado::Archivo(Tipo tipo, DialogoArchivo& dialogo) {
  const TurnoOperador turno;
  Caja c;
  c.tipo = tipo;
  c.titulo = dialogo.DialogTitle;
  c.filtro = dialogo.Filter;
  c.indiceFiltro = dialogo.FilterIndex;
  c.carpeta = dialogo.InitDir;
  c.predeterminado = dialogo.FileName;
  mostradas_.push_back(c);
  QString ruta;
  if (!archivos_.empty()) {
    ruta = archivos_.front();
    archivos_.pop_front();
  } else if (modo_ == SinRespuesta::Fallar) {
    Fallar(QStringLiteral("unexpected %1 with no file queued").arg(Describir(c)));
  }
  if (!ruta.isEmpty()) dialogo.FileName = ruta;
  mostradas_.back().texto = ruta;
  mostradas_.back().respuesta = ruta.isEmpty() ? vbCancel : vbOK;
  return ruta;
}

QString OperadorGuionado::ShowOpen(DialogoArchivo& dialogo) { return Archivo(Tipo::Abrir, dialogo); }

QString OperadorGuionado::ShowSave(DialogoArchivo& dialogo) { return Archivo(Tipo::Guardar, dialogo); }

int OperadorGuionado::ShowModal(QObject* ventana, const QString& nombre) {
  const TurnoOperador turno;
  Caja c;
  c.tipo = Tipo::Modal;
  c.ventana = NombreVentana(ventana, nombre);
  mostradas_.push_back(c);
  const auto it = guiones_.constFind(c.ventana.toLower());
  int resultado = 0;
  if (it != guiones_.constEnd()) {
    // The script may show boxes of its own: keep a copy and record the result by position.
    const GuionVentana guion = it.value();
    const std::size_t pos = mostradas_.size() - 1;
    resultado = guion(ventana);
    mostradas_[pos].respuesta = resultado;
  } else if (modo_ == SinRespuesta::Fallar) {
    Fallar(QStringLiteral("unexpected %1 with no script registered").arg(Describir(c)));
  }
  return resultado;
}

std::vector<OperadorGuionado::Caja> OperadorGuionado::Mostradas(Tipo tipo) const {
  std::vector<Caja> r;
  for (const Caja& c : mostradas_)
    if (c.tipo == tipo) r.push_back(c);
  return r;
}

QStringList OperadorGuionado::Mensajes() const {
  QStringList r;
  for (const Caja& c : mostradas_)
    if (c.tipo == Tipo::MsgBox || c.tipo == Tipo::MensajeTemporal) r << c.prompt;
  return r;
}

int OperadorGuionado::Pendientes() const {
  return static_cast<int>(msgbox_.size() + inputbox_.size() + archivos_.size());
}

void OperadorGuionado::Limpiar() {
  msgbox_.clear();
  inputbox_.clear();
  archivos_.clear();
  mostradas_.clear();
  errores_.clear();
}

}  // namespace ui
