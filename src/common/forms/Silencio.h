#pragma once
// Puts the database-access object's own message boxes off for the life of the guard: the
// routines of saved values never show anything.
#include "data/DB_Dll.h"

namespace forms {

class SilencioDb {
 public:
  explicit SilencioDb(data::DB_Dll& db) : db_(db), antes_(db.SinMensajes) { db_.SinMensajes = true; }
  ~SilencioDb() { db_.SinMensajes = antes_; }
  SilencioDb(const SilencioDb&) = delete;
  SilencioDb& operator=(const SilencioDb&) = delete;

 private:
  data::DB_Dll& db_;
  bool antes_;
};

}  // namespace forms
