-- PostgreSQL: the stock on hand of each article and deposit (stk_saldos) follows its movements
-- (v_mv_stock), whoever writes them. Each change is noted (base quantity: cantidadud, else
-- cantidad; kilos: cant_kg; off for the old row, on for the new) in a table of the session: the
-- rows an INSERT statement adds all at once from the statement's new rows, a row updated or
-- deleted by its row event. When the transaction commits, the changes are added to the balances
-- summed per article and deposit, in the order of article and deposit, so that workstations
-- selling the same articles at once lock their balance rows in one order and only for the commit
-- (never a deadlock between two saves whatever the order of their lines). A setting local to the
-- transaction ("qx.stk_saldos") tells that changes wait; the first change of a transaction also
-- writes one row in a second table of the session, whose deferred trigger applies them at the
-- commit, so that a save of a hundred stock rows runs the commit's work once and not once per
-- row. Rows without a deposit hold no stock. The engine's own SQL, sent as written, one batch
-- between GO lines; idempotent.
CREATE OR REPLACE FUNCTION qx_stk_saldos_espera() RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('qx.stk_saldos', true) IS NOT DISTINCT FROM '1' THEN
    RETURN;
  END IF;
  IF to_regclass('pg_temp.qx_stk_saldos_pendientes') IS NULL THEN
    CREATE TEMP TABLE qx_stk_saldos_pendientes (
      idarticulo varchar(25) COLLATE qx_ci NOT NULL,
      iddeposito varchar(4) COLLATE qx_ci NOT NULL,
      ud numeric(18,4) NOT NULL,
      kg numeric(18,4) NOT NULL
    ) ON COMMIT DELETE ROWS;
  END IF;
  IF to_regclass('pg_temp.qx_stk_saldos_commit') IS NULL THEN
    CREATE TEMP TABLE qx_stk_saldos_commit (marca int) ON COMMIT DELETE ROWS;
    CREATE CONSTRAINT TRIGGER tr_stk_saldos_aplica AFTER INSERT ON pg_temp.qx_stk_saldos_commit
      DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION qx_stk_saldos_aplica();
  END IF;
  PERFORM set_config('qx.stk_saldos', '1', true);
  INSERT INTO pg_temp.qx_stk_saldos_commit VALUES (1);
END
$$
GO
CREATE OR REPLACE FUNCTION qx_stk_saldos_anota() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  PERFORM qx_stk_saldos_espera();
  IF TG_OP <> 'INSERT' AND OLD.iddeposito IS NOT NULL THEN
    INSERT INTO pg_temp.qx_stk_saldos_pendientes
      VALUES (OLD.idarticulo, OLD.iddeposito, -COALESCE(OLD.cantidadud, OLD.cantidad, 0), -COALESCE(OLD.cant_kg, 0));
  END IF;
  IF TG_OP <> 'DELETE' AND NEW.iddeposito IS NOT NULL THEN
    INSERT INTO pg_temp.qx_stk_saldos_pendientes
      VALUES (NEW.idarticulo, NEW.iddeposito, COALESCE(NEW.cantidadud, NEW.cantidad, 0), COALESCE(NEW.cant_kg, 0));
  END IF;
  RETURN NULL;
END
$$
GO
CREATE OR REPLACE FUNCTION qx_stk_saldos_anota_altas() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM qx_stk_altas WHERE iddeposito IS NOT NULL) THEN
    RETURN NULL;
  END IF;
  PERFORM qx_stk_saldos_espera();
  INSERT INTO pg_temp.qx_stk_saldos_pendientes
    SELECT idarticulo, iddeposito, COALESCE(cantidadud, cantidad, 0), COALESCE(cant_kg, 0)
      FROM qx_stk_altas WHERE iddeposito IS NOT NULL;
  RETURN NULL;
END
$$
GO
CREATE OR REPLACE FUNCTION qx_stk_saldos_aplica() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF current_setting('qx.stk_saldos', true) IS DISTINCT FROM '1' THEN
    RETURN NULL;
  END IF;
  PERFORM set_config('qx.stk_saldos', '0', true);
  WITH hechos AS (DELETE FROM pg_temp.qx_stk_saldos_pendientes RETURNING *)
  INSERT INTO stk_saldos (idarticulo, iddeposito, cantidadud, cantidadkg)
    SELECT idarticulo, iddeposito, SUM(ud), SUM(kg) FROM hechos
    GROUP BY idarticulo, iddeposito ORDER BY idarticulo, iddeposito
    ON CONFLICT (idarticulo, iddeposito) DO UPDATE
      SET cantidadud = stk_saldos.cantidadud + EXCLUDED.cantidadud, cantidadkg = stk_saldos.cantidadkg + EXCLUDED.cantidadkg;
  RETURN NULL;
END
$$
GO
DROP TRIGGER IF EXISTS tr_stk_saldos_anota ON v_mv_stock
GO
DROP TRIGGER IF EXISTS tr_stk_saldos_anota_altas ON v_mv_stock
GO
DROP TRIGGER IF EXISTS tr_stk_saldos_aplica ON v_mv_stock
GO
CREATE TRIGGER tr_stk_saldos_anota AFTER DELETE OR UPDATE OF idarticulo, iddeposito, cantidad, cantidadud, cant_kg
  ON v_mv_stock FOR EACH ROW EXECUTE FUNCTION qx_stk_saldos_anota()
GO
CREATE TRIGGER tr_stk_saldos_anota_altas AFTER INSERT ON v_mv_stock
  REFERENCING NEW TABLE AS qx_stk_altas FOR EACH STATEMENT EXECUTE FUNCTION qx_stk_saldos_anota_altas()
