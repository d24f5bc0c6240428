/* Runs one command and prints "<wall nanoseconds> <peak RSS KiB> <exit status>".
 *
 * The wall time is taken with CLOCK_MONOTONIC around posix_spawnp and wait4,
 * so it covers the whole life of the process and nothing of the caller's;
 * the peak RSS is the ru_maxrss that wait4 reports for that child.
 *
 *   runstat PROGRAM [ARG...]
 */
#define _GNU_SOURCE
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

int main(int argc, char **argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: runstat PROGRAM [ARG...]\n");
    return 2;
  }
  struct timespec t0, t1;
  struct rusage ru;
  int status = 0;
  pid_t pid;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  if (posix_spawnp(&pid, argv[1], NULL, NULL, argv + 1, environ) != 0) {
    perror("posix_spawnp");
    return 2;
  }
  if (wait4(pid, &status, 0, &ru) < 0) {
    perror("wait4");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &t1);
  long long ns = (long long)(t1.tv_sec - t0.tv_sec) * 1000000000LL + (t1.tv_nsec - t0.tv_nsec);
  printf("%lld %ld %d\n", ns, ru.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  return 0;
}
