#include "Entorno.h"

#include "data/ServiciosDatos.h"
#include "data/SesionDatos.h"
#include "platform/vb/Conversion.h"
#include "session/ModGlobal.h"

namespace sesiontest {

namespace {
app::PuestoAislado::Opciones OpcionesSesion() {
  app::PuestoAislado::Opciones o;
  o.ahora = QDateTime(QDate(2026, 12, 17), QTime(18, 5, 3));
  return o;
}
}  // namespace

Entorno::Entorno() : qxtest::Puesto(OpcionesSesion()) {}

std::unique_ptr<BaseDemo> BaseDemo::Crear(Motor motor, QString* motivo) {
  qxtest::DefinicionBase d;
  d.demo = true;
  auto base = qxtest::BaseTemporal::Crear(motor, d, motivo);
  if (!base) return nullptr;
  std::unique_ptr<BaseDemo> b(new BaseDemo());
  b->base_ = std::move(base);
  return b;
}

BaseDemo::~BaseDemo() {
  // The session's connections go first, then the database, then its login.
  ModGlobal::Estado().Reset();
}

QString BaseDemo::Parametros(const QString& usuario, const QString& clave, const QString& extra) const {
  return QStringLiteral(" ; @server=") + servidor() + QStringLiteral("; @dbname=") + base() +
         QStringLiteral("; @usuario=") + usuario + QStringLiteral("; @Password=") + clave +
         QStringLiteral("; @ParametroAdicional=") + extra + QStringLiteral("; QXTQL ; @UsuarioLogeado = ; @Caja=1;");
}

QString BaseDemo::Valor(const QString& sql) const {
  const std::optional<vb::Variant> v = base_->Dato(sql);
  if (!v || v->IsEmpty()) return QString();
  if (v->IsNull()) return QStringLiteral("<NULL>");
  return vb::CStr(*v);
}

int BaseDemo::Cantidad(const QString& sql) const { return Valor(sql).toInt(); }

// ---- DialogoGuionado -----------------------------------------------------------------------

namespace {

class Dialogo final : public data::DialogoConexion {
 public:
  Dialogo(std::shared_ptr<std::deque<DialogoGuionado::Respuesta>> r,
          std::shared_ptr<std::vector<data::ValoresConexion>> m)
      : respuestas_(std::move(r)), mostrados_(std::move(m)) {}
  void PonerValores(const data::ValoresConexion& valores) override { valores_ = valores; }
  bool Mostrar() override {
    mostrados_->push_back(valores_);
    if (respuestas_->empty()) {
      ADD_FAILURE() << "the connection dialog was shown once more than expected";
      return false;
    }
    const DialogoGuionado::Respuesta r = respuestas_->front();
    respuestas_->pop_front();
    if (!r.conectar) return false;
    valores_ = r.valores;
    // What the window's Conectar does.
    data::SesionDatos::Actual().UsuarioActual = valores_.TxtUserId;
    data::SesionDatos::Actual().ClaveUsuario = valores_.TxtUserPassword;
    return true;
  }
  data::ValoresConexion Valores() const override { return valores_; }

 private:
  std::shared_ptr<std::deque<DialogoGuionado::Respuesta>> respuestas_;
  std::shared_ptr<std::vector<data::ValoresConexion>> mostrados_;
  data::ValoresConexion valores_;
};

}  // namespace

DialogoGuionado::DialogoGuionado() {
  auto r = respuestas_;
  auto m = mostrados_;
  data::ServiciosDatos::Actual().fabricaDialogoConexion = [r, m]() -> std::unique_ptr<data::DialogoConexion> {
    return std::make_unique<Dialogo>(r, m);
  };
}

DialogoGuionado::~DialogoGuionado() { data::ServiciosDatos::Actual().fabricaDialogoConexion = nullptr; }

}  // namespace sesiontest
