#pragma once
// For its life, the main database-access object shows no box of its own (DB_Dll::SinMensajes):
// for the routines that report nothing, such as the logs.
#include "data/DB_Dll.h"

namespace session {

class SinMensajesBD {
 public:
  explicit SinMensajesBD(data::DB_Dll& db) : db_(db), anterior_(db.SinMensajes) { db_.SinMensajes = true; }
  ~SinMensajesBD() { db_.SinMensajes = anterior_; }
  SinMensajesBD(const SinMensajesBD&) = delete;
  SinMensajesBD& operator=(const SinMensajesBD&) = delete;

 private:
  data::DB_Dll& db_;
  bool anterior_;
};

}  // namespace session
