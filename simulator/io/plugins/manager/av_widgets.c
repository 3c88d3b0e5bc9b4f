/* The widgets library: nothing yet; the manager keeps it loaded. */
