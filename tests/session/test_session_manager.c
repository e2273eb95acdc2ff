/* A session manager for the end-to-end tests: it serves one XSMP client on
 * a local ICE socket, sends it what the commands on stdin ask for and prints
 * every message of the client on stdout, one line each, as it comes.
 *
 * Usage: test_session_manager AUTHORITY_FILE
 *
 * It writes the MIT-MAGIC-COOKIE-1 entries the client needs to
 * AUTHORITY_FILE (point ICEAUTHORITY at it) and prints
 * "listening NETWORK_IDS" (the value for SESSION_MANAGER). Commands, one a
 * line:
 *   logoff        SaveYourself: save both, shutdown, any interaction
 *   logoff-quiet  the same allowing no interaction
 *   cancel        ShutdownCancelled
 *   die           Die
 * An InteractRequest is answered with Interact; an InteractDone that cancels
 * the shutdown with ShutdownCancelled. Nothing else is sent unasked: after a
 * log-off's SaveYourselfDone the test decides between cancel and die.
 * The program ends when stdin closes or after LIFETIME_SECONDS.
 */
#define _POSIX_C_SOURCE 200809L

#include <X11/ICE/ICElib.h>
#include <X11/ICE/ICEutil.h>
#include <X11/SM/SMlib.h>
#include <fcntl.h>
#include <poll.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

enum { LIFETIME_SECONDS = 300, COOKIE_LENGTH = 16, MAX_LISTENERS = 8, ERROR_LENGTH = 256 };

static const char* const LOCAL_TRANSPORTS[] = {"local/", "unix/"};
static const char* const COOKIE_AUTH = "MIT-MAGIC-COOKIE-1";
static const char* const AUTH_PROTOCOLS[] = {"ICE", "XSMP"};

/* The one client: its ICE connection, and its XSMP side once set up. */
static IceConn client_ice;
static SmsConn client;
static int client_closing;

static void report(const char* format, ...) __attribute__((format(printf, 1, 2)));

static void report(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  vprintf(format, arguments);
  va_end(arguments);
  putchar('\n');
  fflush(stdout);
}

/* Only clients that hold the cookie get in; no host is trusted by name. */
static Bool refuse_host(char* host_name) {
  (void)host_name;
  return False;
}

/* libICE's own handlers print and exit; a lost client is a reported event. */
static void ignore_io_error(IceConn connection) { (void)connection; }

static void report_ice_error(IceConn connection, Bool swap, int minor_opcode, unsigned long sequence,
                             int error_class, int severity, IcePointer values) {
  (void)connection, (void)swap, (void)sequence, (void)values;
  report("ice-error opcode=%d class=%d severity=%d", minor_opcode, error_class, severity);
}

static void report_sm_error(SmsConn connection, Bool swap, int minor_opcode, unsigned long sequence,
                            int error_class, int severity, SmPointer values) {
  (void)connection, (void)swap, (void)sequence, (void)values;
  report("sm-error opcode=%d class=%d severity=%d", minor_opcode, error_class, severity);
}

/* The client's messages. */

static Status on_register_client(SmsConn connection, SmPointer data, char* previous_id) {
  (void)data;
  free(previous_id);
  char* id = SmsGenerateClientID(connection);
  Status replied = id && SmsRegisterClientReply(connection, id);
  report(replied ? "registered" : "register-failed");
  free(id);
  return replied;
}

static void on_interact_request(SmsConn connection, SmPointer data, int dialog_type) {
  (void)data;
  report("interact-request dialog=%s", dialog_type == SmDialogError ? "error" : "normal");
  SmsInteract(connection);
}

static void on_interact_done(SmsConn connection, SmPointer data, Bool cancel_shutdown) {
  (void)data;
  report("interact-done cancel=%d", cancel_shutdown ? 1 : 0);
  if (cancel_shutdown) {
    SmsShutdownCancelled(connection);
    report("sent cancel");
  }
}

static void on_save_yourself_request(SmsConn connection, SmPointer data, int save_type, Bool shutdown,
                                     int interact_style, Bool fast, Bool global) {
  (void)connection, (void)data;
  report("save-yourself-request type=%d shutdown=%d interact=%d fast=%d global=%d", save_type, shutdown,
         interact_style, fast, global);
}

static void on_phase2_request(SmsConn connection, SmPointer data) {
  (void)data;
  report("save-yourself-phase2-request");
  SmsSaveYourselfPhase2(connection);
}

static void on_save_yourself_done(SmsConn connection, SmPointer data, Bool success) {
  (void)connection, (void)data;
  report("save-yourself-done success=%d", success ? 1 : 0);
}

static void on_close_connection(SmsConn connection, SmPointer data, int count, char** reasons) {
  (void)connection, (void)data;
  SmFreeReasons(count, reasons);
  report("connection-closed");
  client_closing = 1;
}

static void on_set_properties(SmsConn connection, SmPointer data, int count, SmProp** properties) {
  (void)connection, (void)data;
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  free(properties);
  report("set-properties count=%d", count);
}

static void on_delete_properties(SmsConn connection, SmPointer data, int count, char** names) {
  (void)connection, (void)data;
  SmFreeReasons(count, names);
  report("delete-properties count=%d", count);
}

/* No properties are kept, so none are returned. */
static void on_get_properties(SmsConn connection, SmPointer data) {
  (void)data;
  report("get-properties");
  SmsReturnProperties(connection, 0, NULL);
}

static Status on_new_client(SmsConn connection, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                            char** failure_reason) {
  (void)data;
  if (client) {
    *failure_reason = strdup("this session manager serves one client");
    return 0;
  }
  client = connection;
  callbacks->register_client.callback = on_register_client;
  callbacks->interact_request.callback = on_interact_request;
  callbacks->interact_done.callback = on_interact_done;
  callbacks->save_yourself_request.callback = on_save_yourself_request;
  callbacks->save_yourself_phase2_request.callback = on_phase2_request;
  callbacks->save_yourself_done.callback = on_save_yourself_done;
  callbacks->close_connection.callback = on_close_connection;
  callbacks->set_properties.callback = on_set_properties;
  callbacks->delete_properties.callback = on_delete_properties;
  callbacks->get_properties.callback = on_get_properties;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
          SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
          SmsGetPropertiesProcMask;
  return 1;
}

/* Listening and authority. */

struct listeners {
  IceListenObj* all;
  int count;
  IceListenObj local[MAX_LISTENERS];
  int local_count;
};

static int is_local(IceListenObj listener) {
  char* id = IceGetListenConnectionString(listener);
  int local = 0;
  for (size_t i = 0; id && i < sizeof LOCAL_TRANSPORTS / sizeof LOCAL_TRANSPORTS[0]; ++i)
    local = local || strncmp(id, LOCAL_TRANSPORTS[i], strlen(LOCAL_TRANSPORTS[i])) == 0;
  free(id);
  return local;
}

static int listen_locally(struct listeners* listeners) {
  char error[ERROR_LENGTH];
  if (!IceListenForConnections(&listeners->count, &listeners->all, sizeof error, error)) {
    report("error cannot listen: %s", error);
    return 0;
  }
  listeners->local_count = 0;
  for (int i = 0; i < listeners->count; ++i) {
    IceSetHostBasedAuthProc(listeners->all[i], refuse_host);
    if (is_local(listeners->all[i]) && listeners->local_count < MAX_LISTENERS)
      listeners->local[listeners->local_count++] = listeners->all[i];
  }
  if (listeners->local_count == 0) report("error no local transport to listen on");
  return listeners->local_count > 0;
}

/* One cookie for both protocols on every local network id: handed to
 * libICE for this side (it keeps its own copy) and written to the authority
 * file for the client. */
static int write_entry(FILE* file, const char* protocol, char* network_id, char* cookie) {
  IceAuthDataEntry entry = {
      .protocol_name = (char*)protocol,
      .network_id = network_id,
      .auth_name = (char*)COOKIE_AUTH,
      .auth_data_length = COOKIE_LENGTH,
      .auth_data = cookie,
  };
  IceSetPaAuthData(1, &entry);
  IceAuthFileEntry file_entry = {
      .protocol_name = entry.protocol_name,
      .network_id = network_id,
      .auth_name = entry.auth_name,
      .auth_data_length = COOKIE_LENGTH,
      .auth_data = cookie,
  };
  return IceWriteAuthFileEntry(file, &file_entry);
}

static int set_up_authority(const struct listeners* listeners, const char* path) {
  int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
  FILE* file = fd < 0 ? NULL : fdopen(fd, "wb");
  char* cookie = IceGenerateMagicCookie(COOKIE_LENGTH);
  int written = file && cookie;
  for (int i = 0; written && i < listeners->local_count; ++i) {
    char* network_id = IceGetListenConnectionString(listeners->local[i]);
    for (size_t p = 0; p < sizeof AUTH_PROTOCOLS / sizeof AUTH_PROTOCOLS[0]; ++p)
      written = written && write_entry(file, AUTH_PROTOCOLS[p], network_id, cookie);
    free(network_id);
  }
  free(cookie);
  if (file)
    written = fclose(file) == 0 && written;
  else if (fd >= 0)
    close(fd);
  if (!written) report("error cannot write the authority file %s", path);
  return written;
}

/* The connection: polling, commands and its end. */

/* libICE has freed the connection, or drop_client has. */
static void forget_client(void) {
  client = NULL;
  client_ice = NULL;
  client_closing = 0;
}

static void drop_client(void) {
  if (client) SmsCleanUp(client);
  IceSetShutdownNegotiation(client_ice, False);
  IceCloseConnection(client_ice);
  forget_client();
}

static void process_client(void) {
  IceProcessMessagesStatus status = IceProcessMessages(client_ice, NULL, NULL);
  if (status == IceProcessMessagesIOError) {
    report("connection-lost");
    drop_client();
  } else if (status == IceProcessMessagesConnectionClosed) {
    forget_client();
  } else if (IceConnectionStatus(client_ice) == IceConnectRejected) {
    report("connection-rejected");
    drop_client();
  } else if (client_closing) {
    drop_client();
  }
}

static void accept_client(IceListenObj listener) {
  IceAcceptStatus status;
  IceConn connection = IceAcceptConnection(listener, &status);
  if (!connection) {
    report("accept-failed status=%d", (int)status);
  } else if (client_ice) {
    report("refused second connection");
    IceSetShutdownNegotiation(connection, False);
    IceCloseConnection(connection);
  } else {
    client_ice = connection;
  }
}

/* Other transports are listened on by libICE; their callers are cut off. */
static void refuse_caller(IceListenObj listener) {
  int caller = accept(IceGetListenConnectionNumber(listener), NULL, NULL);
  if (caller >= 0) close(caller);
  report("refused non-local connection");
}

static void send_logoff(SmsConn connection) { SmsSaveYourself(connection, SmSaveBoth, True, SmInteractStyleAny, False); }

static void send_quiet_logoff(SmsConn connection) {
  SmsSaveYourself(connection, SmSaveBoth, True, SmInteractStyleNone, False);
}

static const struct {
  const char* name;
  void (*send)(SmsConn);
} COMMANDS[] = {
    {"logoff", send_logoff},
    {"logoff-quiet", send_quiet_logoff},
    {"cancel", SmsShutdownCancelled},
    {"die", SmsDie},
};

static void run_command(const char* line) {
  for (size_t i = 0; i < sizeof COMMANDS / sizeof COMMANDS[0]; ++i) {
    if (strcmp(line, COMMANDS[i].name) != 0) continue;
    if (!client) {
      report("error no client for %s", line);
      return;
    }
    COMMANDS[i].send(client);
    report("sent %s", line);
    return;
  }
  report("error unknown command '%s'", line);
}

/* Reads what stdin holds and runs each whole line; returns 0 once it closes. */
static int read_commands(void) {
  static char pending[256];
  static size_t used;
  ssize_t got = read(STDIN_FILENO, pending + used, sizeof pending - 1 - used);
  if (got <= 0) return 0;
  used += (size_t)got;
  pending[used] = '\0';
  char* line = pending;
  for (char* end; (end = strchr(line, '\n')); line = end + 1) {
    *end = '\0';
    if (*line) run_command(line);
  }
  used = strlen(line);
  memmove(pending, line, used + 1);
  if (used == sizeof pending - 1) used = 0; /* an endless line is dropped */
  return 1;
}

/* Waits for stdin, the listeners and the client; returns 0 when it is time to end. */
static int serve_once(const struct listeners* listeners, time_t deadline) {
  struct pollfd fds[2 + MAX_LISTENERS];
  IceListenObj owners[MAX_LISTENERS];
  nfds_t count = 0;
  fds[count++] = (struct pollfd){.fd = STDIN_FILENO, .events = POLLIN};
  if (client_ice) fds[count++] = (struct pollfd){.fd = IceConnectionNumber(client_ice), .events = POLLIN};
  nfds_t first_listener = count;
  for (int i = 0; i < listeners->count && i < MAX_LISTENERS; ++i) {
    owners[count - first_listener] = listeners->all[i];
    fds[count++] = (struct pollfd){.fd = IceGetListenConnectionNumber(listeners->all[i]), .events = POLLIN};
  }
  time_t left = deadline - time(NULL);
  if (left <= 0 || poll(fds, count, (int)left * 1000) < 0) return left > 0;
  if (fds[0].revents && !read_commands()) return 0;
  if (client_ice && fds[1].revents) process_client();
  for (nfds_t i = first_listener; i < count; ++i) {
    if (!fds[i].revents) continue;
    IceListenObj listener = owners[i - first_listener];
    if (is_local(listener))
      accept_client(listener);
    else
      refuse_caller(listener);
  }
  return 1;
}

int main(int argc, char* argv[]) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s AUTHORITY_FILE\n", argv[0]);
    return 2;
  }
  IceSetIOErrorHandler(ignore_io_error);
  IceSetErrorHandler(report_ice_error);
  SmsSetErrorHandler(report_sm_error);
  char error[ERROR_LENGTH];
  if (!SmsInitialize("zurpa-tests", "1.0", on_new_client, NULL, refuse_host, sizeof error, error)) {
    report("error %s", error);
    return 1;
  }
  struct listeners listeners;
  if (!listen_locally(&listeners)) return 1;
  int ready = set_up_authority(&listeners, argv[1]);
  if (ready) {
    char* network_ids = IceComposeNetworkIdList(listeners.local_count, listeners.local);
    report("listening %s", network_ids);
    free(network_ids);
    time_t deadline = time(NULL) + LIFETIME_SECONDS;
    while (serve_once(&listeners, deadline)) {
    }
    report(time(NULL) >= deadline ? "timeout" : "stdin-closed");
  }
  if (client_ice) drop_client();
  IceFreeListenObjs(listeners.count, listeners.all);
  return ready ? 0 : 1;
}
